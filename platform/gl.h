// OpenGL 3.3 core declarations for the GPU layer and its users (the read-back, the composition).
// Functions are called directly: the system's GL dispatch library exports the core entry points.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
