/*
 * Writes the open scenes as a table for scripts, one line per active object. The world is walked
 * once, with ObjectPaths giving the names and ObjectView the other columns; the file overload
 * wraps the stream one.
 */
#include "app/script/SceneDump.hpp"

#include <cmath>
#include <fstream>

#include "app/script/ObjectPaths.hpp"
#include "app/script/ObjectView.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"

namespace madobe {

std::string SceneDump::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\\') {
            // Doubled so that a backslash followed by n in the text can be told from an escaped
            // line break. Carriage returns are dropped.
            out += "\\\\";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

void SceneDump::Write(const World& world, std::ostream& out) {
    // Built once for the whole walk, since it visits every object itself.
    const ObjectPaths paths(world);
    world.VisitObjects([&](GameObject& obj) {
        if (obj.destroyPending() || !obj.activeInHierarchy()) return;
        if (!paths.Contains(obj)) return;  // under an object on its way out
        out << paths.PathOf(obj) << '\t' << ObjectView::Kinds(obj) << '\t';
        if (const auto r = ObjectView::DrawnRect(obj)) {
            out << std::lround(r->x) << '\t' << std::lround(r->y) << '\t' << std::lround(r->w) << '\t'
                << std::lround(r->h);
        } else {
            // Four dashes keep the text in the same column on every line.
            out << "-\t-\t-\t-";
        }
        out << '\t' << Escape(ObjectView::ShownText(obj)) << '\n';
    });
}

bool SceneDump::Write(const World& world, const std::filesystem::path& file, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) Write(world, out);
    // A failed open skips the writing and ends here too.
    if (!out) {
        error = "cannot write the scene dump " + file.string();
        return false;
    }
    return true;
}

}  // namespace madobe
