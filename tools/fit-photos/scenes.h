#pragma once

#include "photo_renderer.h"

#include <vector>

// The six reference photographs, in the order the program lists them.
std::vector<Scene> FitScenes();
