// A small interpreter for the tests: a context over string streams that runs
// script text and answers with the
// readable form of the last value or the error message. Its host built-ins
// are those of the table given (none without one), and its host the program
// given, or none.
#pragma once

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Host.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include <string>

namespace TestSupport {

class Interpreter {
public:
    explicit Interpreter(const Expr::BuiltinTable& host = Expr::BuiltinTable())
        : input_(inputText_, Expr::Stream::kInput), output_(outputText_, Expr::Stream::kOutput),
          error_(errorText_, Expr::Stream::kOutput), context_(&input_, &output_, &error_, host)
    {
    }
    // The same with the program as the interpreter's host (not owned; it
    // must outlive the interpreter).
    Interpreter(const Expr::BuiltinTable& table, Expr::Host& host) : Interpreter(table) { context_.SetHost(&host); }

    Expr::Context& Context() { return context_; }

    // Reads and evaluates every form of the text (UTF-8); the readable form of
    // the last value, or "error: " and the message of the error that stopped it.
    std::string Run(const std::string& text)
    {
        std::u16string source = Expr::FromUtf8(text);
        Expr::Stream stream(source, Expr::Stream::kInput);
        try {
            Expr::Object* value = Expr::NIL;
            for (;;) {
                Expr::Object* form = context_.Read(stream);
                if (form == context_.EofObject())
                    break;
                value = context_.eval(form);
            }
            return Expr::ToUtf8(Expr::WriteToString(value)->text);
        } catch (const Expr::Exn& e) {
            return "error: " + Expr::ToUtf8(e.Message());
        }
    }

    // What was written to the context's output stream so far (UTF-8); emptied.
    std::string TakeOutput()
    {
        std::string text = Expr::ToUtf8(outputText_);
        outputText_.clear();
        return text;
    }

    // What was written to the context's error stream so far (UTF-8); emptied.
    std::string TakeErrors()
    {
        std::string text = Expr::ToUtf8(errorText_);
        errorText_.clear();
        return text;
    }

private:
    std::u16string inputText_;
    std::u16string outputText_;
    std::u16string errorText_;
    Expr::Stream input_;
    Expr::Stream output_;
    Expr::Stream error_;
    Expr::Context context_;
};

} // namespace TestSupport
