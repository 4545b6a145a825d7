// The application over a test's interpreter as the built-ins, the article
// views and their dialogs reach it: a program context on the interpreter
// whose front gives the order window set here (none until then) and notes
// the uploads it is asked to start.
#pragma once

#include "ui/OrderFront.h"

#include "Shipping/OrderContext.h"

#include <string>
#include <vector>

#include <wx/string.h>

namespace TestSupport {

class TestFront : public OrderFront {
public:
    // The front of a program context made on the interpreter, which must
    // outlive it.
    explicit TestFront(Expr::Context& interpreter) : program(interpreter) { program.front = this; }
    TestFront(const TestFront&) = delete;
    TestFront& operator=(const TestFront&) = delete;

    OrderForm* GetMainWin() const override { return form; }
    void StartUploadWithProgress(const wxString& archivePath, bool isOrder) override
    {
        uploads.push_back(archivePath.utf8_string() + (isOrder ? " order" : " quotation"));
    }

    OrderContext program;
    OrderForm* form = nullptr;
    // "path order" or "path quotation" per upload asked for.
    std::vector<std::string> uploads;
};

} // namespace TestSupport
