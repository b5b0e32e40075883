#pragma once

#include <QString>

namespace velmora {

// The folder of the running program, with its trailing "/".
QString ProgramDir();

// The starting folders of the file dialogs, beside the program.
QString stampFolder();    // exported seal images
QString templateFolder(); // templates
QString emblemFolder();   // emblem pictures

} // namespace velmora
