#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace madobe {

class World;

// Every active object of the open scenes, one a line, tab-separated: the path a script
// presses it by, its component kinds, its drawn rect on the canvas as x, y, w, h (top-left
// corner and size, "-" each when it draws nothing) and the text it shows, line breaks as \n.
class SceneDump {
public:
    static void Write(const World& world, std::ostream& out);
    static bool Write(const World& world, const std::filesystem::path& file, std::string& error);
    // \n, \t and \\ for what would break a line or a column
    static std::string Escape(const std::string& text);
};

}  // namespace madobe
