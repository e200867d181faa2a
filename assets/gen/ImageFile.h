#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

// Writes an ARGB32 surface as PNG, or as JPEG (flattened on white) when the path ends in ".jpg".
// Creates the folders on the way; throws on failure.
void writeImage(cairo_surface_t* surface, const std::string& path);

// Makes the folder that will hold path.
void makeParentDirs(const std::string& path);

}  // namespace assetgen
