// The windows of the folder are registered under their class names, for
// creation by name.
#include "dlgOther/DisplayOptions3D.h"
#include "dlgOther/DisplayOptions3DPanel.h"
#include "dlgOther/EditBoltDlg.h"
#include "dlgOther/EditDHoleDlg.h"
#include "dlgOther/EditHoleDlg.h"
#include "dlgOther/ElementErrorDlg.h"
#include "dlgOther/ElementTreePanel.h"
#include "dlgOther/ErrorListCtrl.h"
#include "dlgOther/MessageDlg.h"
#include "dlgOther/PlatteViewPanel.h"
#include "dlgOther/PreviewPanel.h"
#include "dlgOther/PrintDlg.h"
#include "dlgOther/PrintPreviewPanel.h"
#include "dlgOther/ProgressDlg.h"

#include <gtest/gtest.h>

#include <memory>

#include <wx/dataview.h>
#include <wx/listctrl.h>
#include <wx/object.h>

namespace {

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
        const wxClassInfo* info = wxClassInfo::FindClass(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_TRUE(info->IsKindOf(c.base)) << c.name;
        const std::unique_ptr<wxObject> made(info->CreateObject());
        EXPECT_NE(made, nullptr) << c.name;
    }
}

} // namespace
