#pragma once

namespace velmora {

// Makes the Tahoma of Debian's fonts-wine known to Qt; where it is missing, "Tahoma" quietly
// resolves to the system sans.
void registerSealFonts();

} // namespace velmora
