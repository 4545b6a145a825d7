// What a canvas's document is besides its file: whether it has been named
// yet, and for a document loaded from an order line the order reference,
// the order's number, line, revision and test level and the title prefix
// made of them.
#pragma once

#include <cstdint>

#include <wx/string.h>

class DocumentIdentity {
public:
    // While set, the first save asks for a file name. Set at first.
    bool IsUntitled() const { return untitled_; }
    void SetUntitled(bool untitled) { untitled_ = untitled; }

    // Records that the document shows the order line: the reference, the
    // order number, line, revision (-1 for none) and test level, and the
    // title prefix "%06d_%03d" of number and line, with "#%02d" of the
    // revision for one.
    void SetOrder(const wxString& reference, std::int32_t number, std::int32_t line, std::int32_t revision,
                  std::int32_t testLevel);
    // Makes the document a named plain file: not untitled, without order
    // reference or title prefix. The order's number, line, revision and
    // test level stay.
    void BecomePlainFile();

    // The order reference (empty for a plain file), the order number, line
    // and revision (-1 where absent), the test level (0 at first) and the
    // title prefix (empty for a plain file).
    const wxString& GetOrderReference() const { return orderReference_; }
    std::int32_t GetOrderNumber() const { return orderNumber_; }
    std::int32_t GetOrderLine() const { return orderLine_; }
    std::int32_t GetOrderRevision() const { return orderRevision_; }
    std::int32_t GetOrderTestLevel() const { return orderTestLevel_; }
    const wxString& GetTitlePrefix() const { return titlePrefix_; }

private:
    bool untitled_ = true;
    wxString titlePrefix_;
    wxString orderReference_;
    std::int32_t orderNumber_ = -1;
    std::int32_t orderLine_ = -1;
    std::int32_t orderRevision_ = -1;
    std::int32_t orderTestLevel_ = 0;
};
