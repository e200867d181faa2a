#pragma once

namespace engine {

// How long a start takes to show something: the time from the process's start, as the kernel
// dates it (to its clock tick, so figures may read up to one tick long), to the end of the first
// frame a renderer finished.
double secondsSinceProcessStart();
// Called by renderers at the end of every frame; only the first call is kept.
void noteFrameFinished();
// Negative until a frame has been finished.
double firstFrameSeconds();

}  // namespace engine
