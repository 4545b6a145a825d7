#include "ui/ArticlesView.h"

#include "ui/ActionWidgets.h"
#include "ui/ArticleActionEvent.h"
#include "ui/ArticleWidgetCell.h"
#include "ui/ExprErrorDialog.h"
#include "ui/OrderForm.h"
#include "ui/OrderFront.h"
#include "ui/ShowSource.h"
#include "ui/UpdatableTextLabel.h"
#include "ui/WidgetTag.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/ScratchScope.h"
#include "Interpreter/Text/Text.h"
#include "Support/Expression.h"

#include <cstdint>
#include <string>
#include <utility>

#include <wx/html/htmlcell.h>
#include <wx/html/winpars.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

bool IsString(const Expr::Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kStringType);
}

} // namespace

wxIMPLEMENT_CLASS(ArticlesView, wxHtmlWindow);

wxBEGIN_EVENT_TABLE(ArticlesView, wxHtmlWindow) EVT_HTML_LINK_CLICKED(wxID_ANY, ArticlesView::OnLinkClicked)
    EVT_KEY_DOWN(ArticlesView::OnKeyDown) EVT_RIGHT_DOWN(ArticlesView::OnRightDown) wxEND_EVENT_TABLE()

ArticlesView::ArticlesView(wxWindow* parent, Expr::Context* context, Expr::Symbol* listSymbol, Expr::Symbol* headerHook,
                           Expr::Symbol* entryHook, Expr::Symbol* footerHook, Expr::Symbol* lifebelt, wxWindowID id,
                           const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : wxHtmlWindow(parent, id, position, size, style, name), listSymbol_(listSymbol), headerHook_(headerHook),
      entryHook_(entryHook), footerHook_(footerHook), lifebelt_(lifebelt), context_(context)
{
    context_->SetGlobalValue(lifebelt_, Expr::NIL);
}

ArticlesView::~ArticlesView()
{
    DestroyKeptWidgets();
    context_->SetGlobalValue(lifebelt_, Expr::NIL);
}

void ArticlesView::UpdateView()
{
    if (*refreshing_)
        return;
    *refreshing_ = true;
    bool frozen = false;
    try {
        labels_.clear();
        pageText_.clear();
        pageBeforeExpressions_ = std::move(expressions_);
        expressions_.clear();
        resettables_.clear();
        // The controls of a page whose refresh failed belong to that page;
        // SetPage below destroys them with it.
        madeWidgets_.clear();

        Freeze();
        frozen = true;
        AddHeader();
        AddEntries();
        AddFooter();
        KeepPageWidgets();
        SetPage(pageText_);
        DestroyKeptWidgets();
        // New controls are made shown while the view is frozen: hiding a
        // control among many costs the toolkit a pass over all of them. They
        // are put where the layout placed their cells before anything is
        // drawn.
        PlaceControls();
        madeWidgets_.clear();
        if (context_ != nullptr) {
            // The labels keep only the texts their expressions give.
            const Expr::ScratchScope scratch(*context_);
            for (Updatable_TextLabel* label : labels_)
                label->UpdateValue(*context_);
        }
        frozen = false;
        Thaw();
    } catch (const Expr::Exn& error) {
        DestroyKeptWidgets();
        // Controls made for a page that was never laid out are not shown.
        for (wxWindow* widget : madeWidgets_)
            widget->Hide();
        madeWidgets_.clear();
        if (frozen)
            Thaw();
        *refreshing_ = false;
        ShowExprErrorDialog(error);
        return;
    }
    *refreshing_ = false;
}

void ArticlesView::KeepPageWidgets()
{
    DestroyKeptWidgets();
    std::vector<wxHtmlCell*> cells;
    if (wxHtmlCell* root = GetInternalRepresentation())
        cells.push_back(root);
    // Depth first in page order: a container's children before its next
    // sibling.
    while (!cells.empty()) {
        wxHtmlCell* cell = cells.back();
        cells.pop_back();
        if (cell->GetNext() != nullptr)
            cells.push_back(cell->GetNext());
        if (cell->GetFirstChild() != nullptr)
            cells.push_back(cell->GetFirstChild());
        auto* widget = dynamic_cast<ArticleWidgetCell*>(cell);
        if (widget == nullptr)
            continue;
        wxWindow* control = widget->Release();
        if (control == nullptr)
            continue;
        keptByParams_[widget->GetParams()].push_back(kept_.size());
        keptByKey_[widget->GetKey()].push_back(kept_.size());
        kept_.push_back({widget->GetKey(), widget->GetParams(), control});
    }
}

wxWindow* ArticlesView::TakeKeptWidget(const wxString& key, const wxString& params)
{
    for (auto* places : {&keptByParams_, &keptByKey_}) {
        const auto found = places->find(places == &keptByParams_ ? params : key);
        if (found == places->end())
            continue;
        std::deque<std::size_t>& order = found->second;
        while (!order.empty()) {
            KeptWidget& kept = kept_[order.front()];
            order.pop_front();
            if (kept.control != nullptr && kept.key == key) {
                wxWindow* control = kept.control;
                kept.control = nullptr;
                return control;
            }
        }
    }
    return nullptr;
}

void ArticlesView::DestroyKeptWidgets()
{
    for (KeptWidget& kept : kept_)
        if (kept.control != nullptr)
            kept.control->Destroy();
    kept_.clear();
    keptByParams_.clear();
    keptByKey_.clear();
}

void ArticlesView::AddHookText(Expr::Symbol* hook, const char16_t* error)
{
    Expr::Function* function = context_->FunctionOf(hook);
    if (function == nullptr)
        return;
    // The page keeps only the text: what the hook makes on its way is given
    // back, unless it stores some of it.
    const Expr::ScratchScope scratch(*context_);
    Expr::Object* text = context_->CallFunction(function, {});
    if (!IsString(text))
        throw Expr::EvalError(std::u16string(error));
    pageText_ += Expr::ToWxString(static_cast<Expr::StringObject*>(text)->text);
}

void ArticlesView::AddHeader()
{
    AddHookText(headerHook_, u"ArticlesView::AddHeader(): genheader function must return a string.");
}

void ArticlesView::AddEntries()
{
    Expr::Object* list = context_->SymbolValue(listSymbol_);
    if (!Expr::IsCons(list))
        return;
    Expr::Function* rowHook = entryRowHook_ != nullptr ? context_->FunctionOf(entryRowHook_) : nullptr;
    for (Expr::Object* tail = Expr::Cdr(list); Expr::IsCons(tail); tail = Expr::Cdr(tail)) {
        Expr::Object* entry = Expr::Car(tail);
        Expr::Object* id = Expr::Car(entry);
        Expr::Object* article = Expr::Car(Expr::Cdr(entry));
        Expr::Object* count = Expr::Car(Expr::Cdr(Expr::Cdr(entry)));
        if (rowHook != nullptr) {
            // What the row keeps is kept in a scope of its own.
            const Expr::ScratchScope scratch(*context_);
            context_->CallFunction(rowHook, {id, article, count});
        }
        // As with the hooks' texts: a row that registers nothing gives back
        // what its text took.
        const Expr::ScratchScope scratch(*context_);
        Expr::Object* text = context_->CallSymbol(entryHook_, {id, article, count});
        if (!IsString(text))
            throw Expr::EvalError(u"ArticlesView::AddEntries(): format-entry function must return a string.");
        pageText_ += Expr::ToWxString(static_cast<Expr::StringObject*>(text)->text);
    }
}

void ArticlesView::AddFooter()
{
    AddHookText(footerHook_, u"ArticlesView::AddFooter(): genfooter function must return a string.");
}

void ArticlesView::UpdateLabels(Expr::Context& context)
{
    bool cut = false;
    for (Updatable_TextLabel* label : labels_) {
        label->UpdateValue(context);
        cut = cut || !label->ShowsWholeText();
    }
    // The page's layout gives each label the room of the text it starts
    // with, which is the text its expression gives now.
    if (cut && !rebuildAsked_) {
        rebuildAsked_ = true;
        CallAfter([this] {
            rebuildAsked_ = false;
            UpdateView();
        });
    }
}

void ArticlesView::ResetValue(std::size_t index)
{
    if (index < resettables_.size() && resettables_[index] != nullptr)
        resettables_[index]->Reset();
}

Expr::Object* ArticlesView::KeptExpression(const wxString& text)
{
    if (const auto found = expressions_.find(text); found != expressions_.end())
        return found->second;
    if (const auto found = pageBeforeExpressions_.find(text); found != pageBeforeExpressions_.end()) {
        Expr::Object* expression = found->second;
        expressions_.emplace(text, expression);
        return expression;
    }
    Expr::Object* expression = context_->ReadFromString(text);
    // The store into the lifebelt makes an open scratch scope keep it.
    Expr::Object* held = context_->GlobalValueOf(lifebelt_);
    context_->SetGlobalValue(lifebelt_, Expr::NewCons(expression, held != nullptr ? held : Expr::NIL));
    expressions_.emplace(text, expression);
    return expression;
}

void ArticlesView::AddUpdatableLabel(Updatable_TextLabel* label)
{
    labels_.push_back(label);
}

void ArticlesView::SetResettable(std::size_t index, Resettable* control)
{
    if (index >= resettables_.size())
        resettables_.resize(index + 1, nullptr);
    resettables_[index] = control;
}

void ArticlesView::AddMadeWidget(wxWindow* widget)
{
    madeWidgets_.push_back(widget);
}

void ArticlesView::PlaceControls()
{
    std::vector<wxHtmlCell*> cells;
    if (wxHtmlCell* root = GetInternalRepresentation())
        cells.push_back(root);
    while (!cells.empty()) {
        wxHtmlCell* cell = cells.back();
        cells.pop_back();
        if (cell->GetNext() != nullptr)
            cells.push_back(cell->GetNext());
        if (cell->GetFirstChild() != nullptr)
            cells.push_back(cell->GetFirstChild());
        if (auto* widget = dynamic_cast<ArticleWidgetCell*>(cell))
            widget->PlaceControl();
    }
}

void ArticlesView::OnLinkClicked(wxHtmlLinkEvent& event)
{
    const wxString target = event.GetLinkInfo().GetHref();
    wxString rest;
    if (!target.StartsWith("eval:", &rest))
        return; // the view never loads another page
    Expr::Object* action = Expr::NIL;
    try {
        if (!rest.empty())
            action = context_->ReadFromString(rest);
    } catch (const Expr::Exn& error) {
        ShowExprErrorDialog(error);
        return;
    }
    ArticleActionEvent action_event(wxEVT_ARTICLE_ACTION, GetId(), action, nullptr);
    action_event.SetEventObject(this);
    GetEventHandler()->AddPendingEvent(action_event);
}

void ArticlesView::ShowHtmlSource()
{
    auto* viewer = new ShowSource(nullptr, kSourceViewerId, _("Show HTML Source"), wxDefaultPosition, wxSize(800, 600),
                                  wxRESIZE_BORDER | wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    viewer->SetTitle(wxString::Format(_("Show HTML Source (%s)"), GetName()));
    viewer->GetTextCtrl()->SetValue(pageText_);
    viewer->Show();
}

void ArticlesView::OnKeyDown(wxKeyEvent& event)
{
    if (!sourceViewEnabled_)
        return;
    if (event.GetKeyCode() == WXK_F8)
        ShowHtmlSource();
    else
        event.Skip();
}

void ArticlesView::OnRightDown(wxMouseEvent&)
{
    if (sourceViewEnabled_)
        ShowHtmlSource();
}

// --- The WIDGET tag --------------------------------------------------------

namespace {

// The settings one WIDGET tag collects, with their defaults.
struct WidgetSettings {
    wxString type;
    Expr::Object* initial = Expr::NIL;
    Expr::Object* minimum = nullptr;
    Expr::Object* maximum = nullptr;
    Expr::Object* action = Expr::NIL;
    Expr::Object* labelExpression = Expr::NIL;
    double step = 1.0;
    long long digits = -1;
    long align = 0;
    wxBitmap bitmap;
    wxColour background;
    wxColour foreground;
    bool hasResetIndex = false;
    long long resetIndex = 0;
    wxString tooltip;
    wxString text;
    long long fontSize = 0;
    long long width = 0;
    long long height = 0;
};

// The order image of that name as the order window of the interpreter's
// application loads it; from the working folder without one.
wxBitmap LoadOrderImage(const Expr::Context& cx, const wxString& name)
{
    OrderForm* form = OrderWindowOf(cx);
    const wxString path = "Images/Order/" + name + ".png";
    return form != nullptr ? form->LoadImage(path) : OrderForm::LoadImageFile(path);
}

// The value of the control's first-value expression. A number or a text is
// made anew once what reading and evaluating the expression made is given
// back; any other value keeps it.
Expr::Object* InitialValue(Expr::Context& cx, const wxString& expression)
{
    std::uint32_t kind = Expr::kSymbolType;
    std::int64_t whole = 0;
    double decimal = 0.0;
    std::u16string text;
    Expr::Object* value = nullptr;
    {
        const Expr::ScratchScope scratch(cx);
        value = cx.eval(cx.ReadFromString(expression));
        if (!scratch.Releasing() || !Expr::IsScratch(value))
            return value;
        kind = value->type & ~1u;
        if (Expr::Is(value, Expr::kIntegerType))
            whole = static_cast<Expr::Integer*>(value)->value;
        else if (Expr::Is(value, Expr::kFixpointType))
            whole = static_cast<Expr::Fixpoint*>(value)->value;
        else if (Expr::Is(value, Expr::kFloatType))
            decimal = static_cast<Expr::Float*>(value)->value;
        else if (Expr::Is(value, Expr::kStringType))
            text = static_cast<Expr::StringObject*>(value)->text;
        else {
            Expr::KeepScratch();
            return value;
        }
    }
    switch (kind) {
    case Expr::kIntegerType:
        return Expr::NewInteger(static_cast<std::int32_t>(whole));
    case Expr::kFixpointType:
        return Expr::NewFixpoint(whole);
    case Expr::kFloatType:
        return Expr::NewFloat(decimal);
    default:
        return Expr::NewString(std::move(text));
    }
}

void ApplyParam(Expr::Context& cx, WidgetSettings& settings, const wxString& name, const wxString& value)
{
    if (name == "TYPE") {
        settings.type = value;
        return;
    }
    if (value.empty())
        return;
    if (name == "INITIAL-VALUE-EXPR")
        settings.initial = InitialValue(cx, value);
    else if (name == "MIN-VALUE")
        settings.minimum = cx.ReadFromString(value);
    else if (name == "MAX-VALUE")
        settings.maximum = cx.ReadFromString(value);
    else if (name == "STEP")
        settings.step = Halvorn::ParseDecimal(value.ToStdString().c_str());
    else if (name == "NDIGITS")
        LeadingInteger(value, settings.digits);
    else if (name == "ALIGN") {
        const wxString align = value.Upper();
        if (align == "LEFT")
            settings.align = 0;
        else if (align == "RIGHT")
            settings.align = wxALIGN_RIGHT;
        else if (align == "CENTRE" || align == "CENTER")
            settings.align = wxALIGN_CENTRE_HORIZONTAL;
    } else if (name == "BITMAP")
        settings.bitmap = LoadOrderImage(cx, value);
    else if (name == "BGCOLOR" || name == "FGCOLOR") {
        wxColour colour;
        if (colour.Set(value))
            (name == "BGCOLOR" ? settings.background : settings.foreground) = colour;
    } else if (name == "RESET-INDEX") {
        long long index = 0;
        LeadingInteger(value, index);
        if (index < 0 || static_cast<unsigned long long>(index) > ArticlesView::kMaxResetIndex) {
            wxLogWarning("ArticlesView tag handler: RESET-INDEX %s is out of range and ignored", value);
            return;
        }
        settings.hasResetIndex = true;
        settings.resetIndex = index;
    } else if (name == "TOOLTIP")
        settings.tooltip = value;
    else if (name == "TEXT")
        settings.text = value;
    else if (name == "FONTSIZE")
        LeadingInteger(value, settings.fontSize);
    else if (name == "WIDTH")
        LeadingInteger(value, settings.width);
    else if (name == "HEIGHT")
        LeadingInteger(value, settings.height);
}

// The frame of the interpreter's order window; null without one.
wxWindow* MainWindow(const Expr::Context& cx)
{
    OrderForm* form = OrderWindowOf(cx);
    return form != nullptr ? form->GetFrame() : nullptr;
}

// The settings a control keeps for good: every parameter but the values
// that a control taken over is given anew.
wxString KeyOf(const std::vector<std::pair<wxString, wxString>>& params)
{
    wxString key;
    for (const auto& [name, value] : params) {
        if (name == "INITIAL-VALUE-EXPR" || name == "MIN-VALUE" || name == "MAX-VALUE" || name == "ACTION-EXPR" ||
            name == "UPDATE-VALUE-EXPR" || name == "RESET-INDEX")
            continue;
        key << name << '=' << value << '\n';
    }
    return key;
}

// The control of the settings on the view, a control of the page before
// taken over where one of the key is left and it can show the settings as a
// new one would; null for an unknown type. Sets made to whether it is new.
wxWindow* MakeWidget(Expr::Context& cx, ArticlesView* view, const WidgetSettings& s, const wxString& key,
                     const wxString& params, bool& made)
{
    made = false;
    const wxString type = s.type.Upper();
    auto orDefault = [](Expr::Object* o, Expr::Object* fallback) {
        return o == nullptr || o == Expr::NIL ? fallback : o;
    };
    // A control of the key taken over, as the class asked for; one of another
    // class is destroyed.
    const auto take = [&]<class Control>(Control*) -> Control* {
        wxWindow* kept = view->TakeKeptWidget(key, params);
        auto* control = dynamic_cast<Control*>(kept);
        if (kept != nullptr && control == nullptr)
            kept->Destroy();
        return control;
    };
    if (type == "SPINCTRL" || type == "SPINCTRLDBL") {
        Expr::Object* zero = Expr::NewInteger(0);
        Expr::Object* hundred = Expr::NewInteger(100);
        Expr::Object* initial = orDefault(s.initial, zero);
        Expr::Object* minimum = orDefault(s.minimum, zero);
        Expr::Object* maximum = orDefault(s.maximum, hundred);
        Action_SpinCtrl* whole = nullptr;
        Action_SpinCtrlDbl* decimal = nullptr;
        wxSpinCtrlDbl* control = nullptr;
        if (type == "SPINCTRL") {
            const std::int32_t start = cx.tolong(initial);
            const std::int32_t low = cx.tolong(minimum);
            const std::int32_t high = cx.tolong(maximum);
            // A control shows a start within its range as a new one does.
            if (low <= start && start <= high)
                whole = take(static_cast<Action_SpinCtrl*>(nullptr));
            if (whole != nullptr) {
                whole->Restart(low, high, start);
            } else {
                whole = new Action_SpinCtrl(view, -1, wxSP_ARROW_KEYS, low, high, start);
                made = true;
            }
            control = whole;
            whole->SetActionData(s.action, MainWindow(cx));
        } else {
            const double start = cx.todouble(initial);
            const double low = cx.todouble(minimum);
            const double high = cx.todouble(maximum);
            const int digits = s.digits < -1 || s.digits > 20 ? -1 : static_cast<int>(s.digits);
            // Taken over only as it is: a decimal value shown anew is read
            // back from its text.
            decimal = take(static_cast<Action_SpinCtrlDbl*>(nullptr));
            if (decimal != nullptr && !decimal->ShowsAsMade(low, high, start)) {
                decimal->Destroy();
                decimal = nullptr;
            }
            if (decimal == nullptr) {
                decimal = new Action_SpinCtrlDbl(view, -1, 0, low, high, start, s.step, digits);
                made = true;
            }
            control = decimal;
            decimal->SetActionData(s.action, MainWindow(cx));
        }
        if (s.hasResetIndex)
            view->SetResettable(static_cast<std::size_t>(s.resetIndex),
                                whole != nullptr ? static_cast<Resettable*>(whole) : decimal);
        return control;
    }
    if (type == "TEXTLABEL") {
        // Alignment and colours are in the key: a label taken over has them.
        auto* label = take(static_cast<Updatable_TextLabel*>(nullptr));
        const wxString text =
            IsString(s.initial) ? Expr::ToWxString(static_cast<Expr::StringObject*>(s.initial)->text) : "XXXXXXXXX";
        if (label != nullptr) {
            if (label->GetLabel() != text)
                label->SetLabel(text);
        } else {
            made = true;
            label = new Updatable_TextLabel(view, -1, "XXXXXXXXX", wxDefaultPosition, wxDefaultSize,
                                            s.align | wxST_NO_AUTORESIZE, "Updatable_TextLabel");
            if (IsString(s.initial))
                label->SetLabel(text);
            if (s.background.IsOk())
                label->SetBackgroundColour(s.background);
            if (s.foreground.IsOk())
                label->SetForegroundColour(s.foreground);
        }
        // At least as wide as the text it starts with, which the page's
        // layout makes room for. A label taken over with its text and width
        // knows that it fits without measuring it again.
        if (!label->ShowsWholeText()) {
            const int wanted = label->GetTextExtent(label->GetLabel()).GetWidth() + label->GetSize().GetWidth() -
                               label->GetClientSize().GetWidth();
            label->SetSize(wanted, label->GetSize().GetHeight());
        }
        label->SetValueExpr(s.labelExpression);
        view->AddUpdatableLabel(label);
        return label;
    }
    if (type == "BITMAPBUTTON") {
        // The bitmap and the tooltip are in the key.
        auto* button = take(static_cast<Action_BitmapButton*>(nullptr));
        if (button == nullptr) {
            made = true;
            button = new Action_BitmapButton(view, -1, s.bitmap, wxBU_AUTODRAW);
            if (!s.tooltip.empty())
                button->SetToolTip(s.tooltip);
        }
        button->SetActionData(s.action, MainWindow(cx));
        return button;
    }
    if (type == "BUTTON") {
        // The text, font, size and tooltip are in the key.
        auto* button = take(static_cast<Action_Button*>(nullptr));
        if (button == nullptr) {
            made = true;
            button = new Action_Button(view, -1, s.text, wxBU_EXACTFIT);
            if (s.fontSize > 0 && s.fontSize < 1000)
                button->SetFont(wxFont(static_cast<int>(s.fontSize), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                       wxFONTWEIGHT_NORMAL));
            if (s.width > 0 && s.height > 0 && s.width < 100000 && s.height < 100000)
                button->SetSize(static_cast<int>(s.width), static_cast<int>(s.height));
            if (!s.tooltip.empty())
                button->SetToolTip(s.tooltip);
        }
        button->SetActionData(s.action, MainWindow(cx));
        return button;
    }
    wxLogError("ArticlesView tag handler: Unrecognized widget type %s", s.type);
    return nullptr;
}

class wxHTML_Handler_ArticlesView : public wxHtmlWinTagHandler {
public:
    wxString GetSupportedTags() override { return "WIDGET"; }

    bool HandleTag(const wxHtmlTag& tag) override
    {
        wxHtmlWindowInterface* window = m_WParser->GetWindowInterface();
        auto* view = window != nullptr ? dynamic_cast<ArticlesView*>(window->GetHTMLWindow()) : nullptr;
        Expr::Context* cx = view != nullptr ? view->GetContext() : nullptr;
        if (cx == nullptr) {
            wxLogError("ArticlesView tag handler: a WIDGET tag outside an article view is ignored");
            return false;
        }
        WidgetSettings settings;
        const wxString text = tag.GetAllParams();
        const auto params = ParseWidgetParams(text);
        // What the control keeps comes from the view's kept expressions,
        // read before the scope below; what the other values make is given
        // back once the control is made.
        for (const auto& [name, value] : params) {
            if (value.empty())
                continue;
            if (name == "ACTION-EXPR")
                settings.action = view->KeptExpression(value);
            else if (name == "UPDATE-VALUE-EXPR")
                settings.labelExpression = view->KeptExpression(value);
        }
        const Expr::ScratchScope scratch(*cx);
        for (const auto& [name, value] : params)
            ApplyParam(*cx, settings, name, value);
        const wxString key = KeyOf(params);
        bool made = false;
        wxWindow* widget = MakeWidget(*cx, view, settings, key, text, made);
        if (widget == nullptr)
            return false;
        if (made)
            view->AddMadeWidget(widget);
        m_WParser->GetContainer()->InsertCell(new ArticleWidgetCell(widget, key, text));
        return false;
    }
};

} // namespace

// Adds the WIDGET handler to every HTML parser of the program.
class wxHTML_ModuleHtml_BindWidget : public wxHtmlTagsModule {
public:
    void FillHandlersTable(wxHtmlWinParser* parser) override { parser->AddTagHandler(new wxHTML_Handler_ArticlesView); }

    wxDECLARE_DYNAMIC_CLASS(wxHTML_ModuleHtml_BindWidget);
};

wxIMPLEMENT_DYNAMIC_CLASS(wxHTML_ModuleHtml_BindWidget, wxHtmlTagsModule);
