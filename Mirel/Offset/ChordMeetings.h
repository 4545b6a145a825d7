// Where the linearisation of a chorded path meets itself, found from its
// pieces: the boxes of the pieces first, then, for two pieces whose boxes
// meet, only the chords near where the two curves come within the chords'
// heights of each other (an arc's chords lie between the arc and a circle
// lower by their height), and last the chords of those ranges against each
// other. So a path of long arcs is not cut into all its chords, and the
// meetings are the crossings and touchings of the chords that the sweep of
// the intersection tables finds over the whole linearisation.
#pragma once

#include "Geometry/Interval.h"
#include "Offset/ChordedPath.h"

#include <cstddef>
#include <vector>

namespace Halvorn {

// Where two chords of the path meet: the earlier chord and the later one,
// each by its position in the length list (the chord from that entry to the
// next) and its piece, with the parameters of the meeting along it as the
// intersection tables give them: from 0 at the chord's lower end to 1 at
// its upper end (on a horizontal line from the end with the larger x), the
// two ends of a common stretch, equal for a meeting at one point. reversed
// is set when the lower end is the later one on the path.
struct ChordMeeting {
    std::size_t first = 0;
    Interval along1;
    bool reversed1 = false;
    std::size_t second = 0;
    Interval along2;
    bool reversed2 = false;
    std::size_t firstPiece = 0, secondPiece = 0;
    // The ends of the two chords in path order.
    ChordPiece::Spot first0, first1, second0, second1;
};

// What a search of the pieces tells of the path's meetings.
enum class ChordSearch {
    // Nothing: two pieces come so close along so much of their length that
    // too many chords would have to be compared, or the path is closed and
    // does not end where it starts; the caller then sweeps the whole
    // linearisation.
    untold,
    // The meetings.
    told,
    // Whether any chords meet, and no more: two arcs of about one circle
    // (centres and radii within the chords' heights of each other) had too
    // many chords to compare all, and were compared only where their sweeps
    // round the common centre come together; the search ends at the first
    // meeting.
    alongCircles,
};

// The meetings of the path's chords with each other (the path taken as
// closed when closed is set: then the last chord and the first are
// neighbours), in no particular order; neighbouring chords meet only along
// a stretch (the path turning back). Two chords are tested as the sweep
// tests them when the later of them enters it (MeetEdges).
ChordSearch SearchChordMeetings(const ChordedPath& path, bool closed, std::vector<ChordMeeting>& meetings);

// True, with the meetings, when the search tells them (ChordSearch::told).
bool FindChordMeetings(const ChordedPath& path, bool closed, std::vector<ChordMeeting>& meetings);

} // namespace Halvorn
