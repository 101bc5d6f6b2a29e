#pragma once

// The six reference photographs: one eye, one camera, six fits.

#include "fluorescein/slit_lamp_camera.h"

#include <vector>

namespace fluorescein {

// In the order the program lists them, each named after its photograph.
std::vector<Scene> ReferenceScenes();

} // namespace fluorescein
