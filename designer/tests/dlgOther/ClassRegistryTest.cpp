// The windows of the folder are registered under their class names, for
// creation by name.
#include "dlgOther/Common/MessageDlg.h"
#include "dlgOther/Common/ProgressDlg.h"
#include "dlgOther/Elements/EditBoltDlg.h"
#include "dlgOther/Elements/EditDHoleDlg.h"
#include "dlgOther/Elements/EditHoleDlg.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Panes/ElementErrorDlg.h"
#include "dlgOther/Panes/ElementTreePanel.h"
#include "dlgOther/Panes/ErrorListCtrl.h"
#include "dlgOther/Panes/PlatteViewPanel.h"
#include "dlgOther/Printing/PrintDlg.h"
#include "dlgOther/Printing/PrintPreviewPanel.h"
#include "dlgOther/View3D/DisplayOptions3D.h"
#include "dlgOther/View3D/DisplayOptions3DPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include <wx/dataview.h>
#include <wx/listctrl.h>
#include <wx/object.h>

namespace {

// Looks up each window class by its name in the wxWidgets class registry, checks that it derives
// from the expected base, and creates an object from it. The names are plain strings, so a renamed
// or unregistered class shows up only when this runs, while a wrong base would already fail to
// compile.
TEST(ClassRegistry, TheWindowsAreMadeByTheirNames)
{
    const struct {
        const char* name;
        const wxClassInfo* base;
    } cases[] = {
        {"ErrorListCtrl", wxCLASSINFO(wxListCtrl)},
        {"ElementErrorDlg", wxCLASSINFO(wxDialog)},
        {"hvnPlatteViewPanel", wxCLASSINFO(wxPanel)},
        {"hvnMessageDlg", wxCLASSINFO(wxDialog)},
        {"hvnProgressDlg", wxCLASSINFO(wxDialog)},
        {"ElementTreePanel", wxCLASSINFO(wxPanel)},
        {"ElementTreeCtrl", wxCLASSINFO(wxDataViewCtrl)},
        {"hvnEditHoleDlg", wxCLASSINFO(hvnEditElementDlg)},
        {"hvnPreviewPanel", wxCLASSINFO(wxPanel)},
        {"DisplayOptions3D", wxCLASSINFO(wxPanel)},
        {"DisplayOptions3DPanel", wxCLASSINFO(wxDialog)},
        {"hvnEditBoltDlg", wxCLASSINFO(hvnEditElementDlg)},
        {"hvnEditDHoleDlg", wxCLASSINFO(hvnEditElementDlg)},
        {"hvnEditTextGravurDlg", wxCLASSINFO(hvnEditElementDlg)},
        {"hvnEditGravItemDlg", wxCLASSINFO(hvnEditElementDlg)},
        {"hvnEditHPGLGravurDlg", wxCLASSINFO(hvnEditElementDlg)},
        {"hvnEditGroupDlg", wxCLASSINFO(hvnEditElementDlg)},
        {"hvnSelectElementDlg", wxCLASSINFO(wxDialog)},
        {"hvnSelectTypeDlg", wxCLASSINFO(wxDialog)},
        {"CPrintDialog", wxCLASSINFO(wxDialog)},
        {"CPrintPreviewPanel", wxCLASSINFO(wxPanel)},
    };
    for (const auto& c : cases) {
        // FindClass gives null for a name that is not registered; the assertion then ends the
        // test, since the next lines use the pointer.
        const wxClassInfo* info = wxClassInfo::FindClass(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        // IsKindOf also accepts indirect bases, so a class may have further ones between itself
        // and the one listed.
        EXPECT_TRUE(info->IsKindOf(c.base)) << c.name;
        // CreateObject uses the default constructor and gives null for a class registered without
        // dynamic creation. The caller owns the object, so the unique_ptr deletes it at the end of
        // each round.
        const std::unique_ptr<wxObject> made(info->CreateObject());
        EXPECT_NE(made, nullptr) << c.name;
    }
}

} // namespace
