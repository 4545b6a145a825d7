// The worker processes that do the jobs on PDF files from outside: a
// program of its own (platewright-pdf-worker, beside the program or in the
// build tree), started with posix_spawn, never forked from this
// multithreaded process, and kept for the next job while it behaves. Each
// job runs within its bounds: the worker limits its own address space (not
// under AddressSanitizer, which reserves terabytes) and processor time, and
// this process watches its resident memory, its deadline and whether the
// job is still wanted, and kills it at once when one of them is passed.
#pragma once

#include "DynaPdfWrapper/PdfJob.h"
#include "DynaPdfWrapper/PdfWorkBounds.h"

#include <functional>
#include <string>

namespace Halvorn {

// Whether jobs run in this process instead (the worker itself; the fuzz
// targets, whose fuzzer must see the libraries' coverage and keeps its own
// timeout). Off unless set.
void SetPdfWorkInProcess(bool inProcess);
bool PdfWorkInProcess();

// The worker program: platewright-pdf-worker beside this program, else in
// the build tree's DynaPdfWrapper/ beside this program's folder, else where
// this build made it; empty when there is none.
const std::string& PdfWorkerPath();

// Does the job in a worker within the bounds (in this process when
// PdfWorkInProcess, unbounded but for its budget). The reply's status says
// how it ended: done, unreadable (a crash of the libraries on the file
// counts so) or over its budget as the worker found; overTime, overMemory
// or cancelled (cancelled() became true while it ran; it is asked every few
// milliseconds) when it was stopped; noWorker when no worker could be
// started. A file whose job was stopped at a bound is refused at once on
// the next job of the same kind on the same bytes and page within bounds
// no larger.
PdfJobReply RunPdfJob(const PdfJobRequest& request, const PdfWorkBounds& bounds,
                      const std::function<bool()>& cancelled = {});

// The most resident memory a worker was seen to hold while it did a job
// since the last reset (bytes; 0 for none).
std::uint64_t PdfWorkerPeak();
void ResetPdfWorkerPeak();

// Stops the idle workers (each starts again when a job needs it).
void StopPdfWorkers();

} // namespace Halvorn
