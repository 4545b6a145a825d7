// The release of model builders off the GUI thread: a builder's destructor
// stops and joins its worker, which may take long while a building step
// runs, so closed views and finished exports hand their builders over to a
// thread of their own, which the program's exit waits for.
#pragma once

#include "Model3D/Model3dBuilder.h"

#include <memory>

namespace Halvorn::PWCore {

namespace DeferredRelease {

// Frees the finished releases (joined first), then keeps the builder in a
// new release, not yet started.
void HandOver(std::shared_ptr<Model3dBuilder> builder);
// Starts the last release: its thread waits until the release has given up
// its reference, then drops its own (destroying the builder when it was the
// last one). Call it after dropping the caller's own references.
void StartLast();
// Joins and frees every finished release.
void Reap();
// Joins every release thread and frees every release; at the program's
// exit.
void JoinAll();
// The releases not yet freed.
std::size_t Pending();

} // namespace DeferredRelease

} // namespace Halvorn::PWCore
