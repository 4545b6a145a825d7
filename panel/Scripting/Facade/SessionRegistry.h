// The script sessions that live in the process, so that the end of a
// document view, which knows no session, reaches the sessions of its
// thread. The registry is process-wide because the panel library's
// documents are: a view ends wherever its document goes.
#pragma once

namespace Scripting {

class ScriptSession;

// Adds the session; every session does when it is made.
void RegisterSession(ScriptSession& session);
// Removes the session; every session does when it ends.
void UnregisterSession(ScriptSession& session);

// Empties the current panel of every session made on the calling thread
// (the forgetting of DocumentHelpers, InstallDocumentHelpers.h); the
// sessions of other threads keep theirs.
void ForgetCurrentPanelsOfThisThread();

} // namespace Scripting
