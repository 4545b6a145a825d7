// Interpreter errors. Every failure is thrown by value as Expr::Exn or a kind
// derived from it; an error that leaves a function call carries a diagnostic
// snapshot of the call trace and both binding stacks, shared by all copies.
#pragma once

#include "Interpreter/Core/Binding.h"

#include <memory>
#include <string>
#include <vector>

namespace Expr {

class Context;
struct StringObject;

// Copies of the stacks where an error happened, newest entry first.
struct Snapshot {
    Context* context = nullptr;
    std::vector<Binding> variableBindings;
    std::vector<Binding> functionBindings;
    std::vector<CallFrame> callTrace;
};

class Exn {
public:
    // The error with that message and no snapshot.
    explicit Exn(std::u16string message);
    // The same with the text of a STRING (as made by FormatToString).
    explicit Exn(const StringObject* message);

    const std::u16string& Message() const { return message_; }

    // Whether a function call has already recorded where the error happened.
    bool HasSnapshot() const { return snapshot_ != nullptr; }
    // The snapshot, or null while there is none.
    const Snapshot* GetSnapshot() const { return snapshot_.get(); }
    // Records the context's stacks, unless a snapshot exists already.
    void TakeSnapshot(Context& context);

    // The number of copies that share this error's snapshot.
    long ShareCount() const { return share_.use_count(); }

private:
    std::u16string message_;
    std::shared_ptr<const Snapshot> snapshot_;
    std::shared_ptr<const int> share_ = std::make_shared<const int>(0);
};

// Evaluation, special forms, built-ins and the reader.
class EvalError : public Exn {
public:
    using Exn::Exn;
};

// Numerical comparisons of anything but numbers.
class NumExpected : public EvalError {
public:
    NumExpected();
};

// Stream operations and stream output.
class StreamError : public Exn {
public:
    using Exn::Exn;
};

} // namespace Expr
