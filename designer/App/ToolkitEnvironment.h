// The environment the toolkit starts in. GTK runs on X11, into whose windows
// OpenCASCADE draws the 3D views, and without OpenGL of its own, which the
// program does not use: GTK otherwise loads the OpenGL driver before the
// first window to pick the visuals of its windows (Mesa's with LLVM, some
// 100 ms), while the 3D views load it when the first of them opens and draw
// into windows of the screen's default visual.
#pragma once

// Before the toolkit starts: GDK_BACKEND=x11 unless set, and GDK_GL=disable
// unless the user set GDK_GL.
void PrepareToolkitEnvironment();

// Once the toolkit is up: GDK_GL as the user left it, so that the programs
// started from here (the ordering program, a script's) get their own OpenGL.
// Nothing when PrepareToolkitEnvironment set nothing; safe to call again.
void RestoreToolkitEnvironment();
