#pragma once

#include <functional>
#include <vector>

#include "platform/object/GameObject.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

// The list a panel shows while it is open: one row from the row template per catalogue entry
// it offers, made under the list's content as the panel opens and gone once it closes, so a
// row always shows the save as it is now. The shop, the pot panel and the sowing panel each
// keep one.
class ListPanel {
public:
    // set by the scene
    Ref<GameObject> menu;   // the panel itself
    Prefab node;            // a row, carrying the Row component that fills it
    Ref<GameObject> space;  // the list's content: parent of the rows

    // Rows for the entries first .. end - 1 that `listed` keeps (every one without it), each
    // filled by its Row::Change(entry). A list still shown is built anew, so no row ever
    // stands twice.
    template <class Row>
    void Build(int first, int end, const std::function<bool(int)>& listed = {}) {
        Clear();
        for (int i = first; i < end; ++i) {
            if (listed && !listed(i)) continue;
            if (Row* row = Add().GetComponent<Row>()) row->Change(i);
        }
    }
    void Clear();
    // hides the panel; its rows go with it
    void Close();

    const std::vector<Ref<GameObject>>& Rows() const { return rows_; }
    // the shown row whose Row::Number() is `number`, if any
    template <class Row>
    GameObject* RowOf(int number) const {
        for (const Ref<GameObject>& ref : rows_) {
            GameObject* obj = ref.Get();
            const Row* row = obj ? obj->GetComponent<Row>() : nullptr;
            if (row && row->Number() == number) return obj;
        }
        return nullptr;
    }

private:
    GameObject& Add();
    std::vector<Ref<GameObject>> rows_;
};

}  // namespace madobe
