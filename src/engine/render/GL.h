#pragma once

// The OpenGL ES 3.0 entry points, for the drawing code alone.
#include <GLES3/gl3.h>
