#include "ui/ArticleWidgetCell.h"

#include <wx/scrolwin.h>
#include <wx/window.h>

ArticleWidgetCell::ArticleWidgetCell(wxWindow* control, const wxString& key, const wxString& params)
    : wxHtmlWidgetCell(control, 0), key_(key), params_(params)
{
}

wxWindow* ArticleWidgetCell::Release()
{
    if (released_)
        return nullptr;
    released_ = true;
    wxWindow* control = m_Wnd;
    // The toolkit's cell destroys the window it holds: it holds a window that
    // was never created in its place, whose destruction is deleting it.
    m_Wnd = new wxWindow();
    return control;
}

void ArticleWidgetCell::PlaceControl()
{
    if (released_)
        return;
    auto* page = wxDynamicCast(m_Wnd->GetParent(), wxScrolledWindow);
    if (page == nullptr)
        return;
    const wxPoint at = page->CalcScrolledPosition(GetAbsPos());
    m_Wnd->SetSize(at.x, at.y, m_Width, m_Height);
}
