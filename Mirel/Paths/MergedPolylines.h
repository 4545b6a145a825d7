// A check of the invariant that path building keeps: no two straight runs in
// a row.
#pragma once

namespace Halvorn {

class Path;

// True when no SeqPolyline directly follows another SeqPolyline; true for a
// path without segments. Paths built with LineTo, AppendPolyline and
// AppendSegment always pass; AppendAsIs and AppendPath can break it.
bool PolylinesAreMerged(const Path& path);

} // namespace Halvorn
