#pragma once

namespace madobe {

// Why the save cannot be written just now.
enum class SaveTrouble {
    None,
    ReadOnly,    // no permission to write the folder or the file, or a read-only disk
    DiskFull,    // no space left
    Locked,      // another program holds the save
    NoFolder,    // the data folder cannot be made: a file stands in its place
    Unreadable,  // the save is there but cannot be read; it is left alone
    Other,       // any other fault of the disk or the system
};

const char* SaveTroubleName(SaveTrouble trouble);

}  // namespace madobe
