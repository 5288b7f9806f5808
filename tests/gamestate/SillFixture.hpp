#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/CatalogueLoader.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/object/Assets.hpp"
#include "platform/ui/Text.hpp"
#include "support/GameTest.hpp"

namespace madobe {

// Start-up and the saves on the real "Game" scene, at noon on the first of June 2024.
class SillTest : public GameTest {
protected:
    static inline const DateTime kNow = DateTime::FromCivil(2024, 6, 1, 12, 0, 0);
    static constexpr std::int64_t kHour = 3600 * DateTime::TicksPerSecond;
    static constexpr std::int64_t kDay = DateTime::TicksPerDay;

    void SetUp() override {
        GameTest::SetUp();
        SetNow(kNow);
        Seed(20240601);
        CatalogueLoader::Result loaded = CatalogueLoader(Assets::Path("tables")).Load();
        ASSERT_TRUE(loaded.tables) << loaded.error;
        tables = std::make_shared<CatalogueLoader::Tables>(std::move(*loaded.tables));
    }

    // Loads the sill (again, as a reload would) and runs its first frame.
    GameManager& StartSill() {
        StartGame();
        return gm();
    }

    std::string Title() const { return message().tittole->text; }
    std::string Body() const { return message().text->text; }
    bool DialogShown() const { return message().all->activeInHierarchy(); }
    // the sill's three plates: "MoneyText", "CountText", "WaterText"
    std::string Label(const std::string& name) const {
        const std::string plate = name == "MoneyText" ? "money_plate" : name == "CountText" ? "count_plate" : "water_plate";
        return GameWorld::Label("Canvas/" + plate + "/" + plate + "_text");
    }

    std::shared_ptr<CatalogueLoader::Tables> tables;
};

}  // namespace madobe
