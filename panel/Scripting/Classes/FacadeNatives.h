// Natives made from facade operations: one template turns a member function
// of an element wrapper into a script method that checks its this object (an
// object of an element class whose wrapper is of the member's class),
// converts the arguments by the format into the member's parameters, calls
// it inside CallFacade and returns its result (a number, integer, boolean or
// text) or, for a member without result, this. Another template builds the
// constructor of an element class from a factory of its wrapper.
#pragma once

#include "Scripting/Classes/ElementClasses.h"
#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Engine/ScriptClasses.h"

#include <js/CallArgs.h>
#include <js/Object.h>
#include <jsapi.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>

#include <wx/string.h>

namespace Scripting {

// A text given as a template argument: a report name or an argument format.
template <std::size_t N>
struct NativeText {
    constexpr NativeText(const char (&text)[N]) { std::copy_n(text, N, chars); }
    char chars[N]{};
};

namespace Detail {

template <class Member>
struct FacadeMember;

template <class Wrapper, class Result, class... Parameters>
struct FacadeMember<Result (Wrapper::*)(Parameters...)> {
    using Class = Wrapper;
    using ResultType = Result;
    using Values = std::tuple<std::decay_t<Parameters>...>;
};

template <class Wrapper, class Result, class... Parameters>
struct FacadeMember<Result (Wrapper::*)(Parameters...) const> {
    using Class = const Wrapper;
    using ResultType = Result;
    using Values = std::tuple<std::decay_t<Parameters>...>;
};

inline bool ReturnValue(JSContext*, const JS::CallArgs& args, double value)
{
    return ReturnNumber(args, value);
}
inline bool ReturnValue(JSContext*, const JS::CallArgs& args, std::int32_t value)
{
    return ReturnInteger(args, value);
}
inline bool ReturnValue(JSContext*, const JS::CallArgs& args, bool value)
{
    return ReturnBoolean(args, value);
}
inline bool ReturnValue(JSContext* cx, const JS::CallArgs& args, const wxString& value)
{
    return ReturnString(cx, args, value);
}

} // namespace Detail

// The wrapper of this when it is an element object whose wrapper is a
// Wrapper; null, with the wrong arguments reported under the name,
// otherwise.
template <class Wrapper>
Wrapper* WrapperOfThis(JSContext* cx, const JS::CallArgs& args, const char* reportName)
{
    Element* element = ElementOfThis(cx, args, reportName);
    if (element == nullptr)
        return nullptr;
    auto* wrapper = dynamic_cast<Wrapper*>(element);
    if (wrapper == nullptr)
        ReportWrongArguments(cx, reportName);
    return wrapper;
}

// The script method of the member (see above). Format letters as
// ConvertArguments takes them, one per parameter of the member; optional
// parameters that are left out are 0, false or empty.
template <NativeText Name, NativeText Format, auto Member>
bool FacadeMethod(JSContext* cx, unsigned argc, JS::Value* vp)
{
    using Traits = Detail::FacadeMember<decltype(Member)>;
    using Wrapper = std::remove_const_t<typename Traits::Class>;
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    Wrapper* wrapper = WrapperOfThis<Wrapper>(cx, args, Name.chars);
    if (wrapper == nullptr)
        return false;
    typename Traits::Values values{};
    const bool converted = std::apply(
        [&](auto&... value) { return ConvertArgumentsOr(cx, args, Name.chars, Format.chars, {&value...}); }, values);
    if (!converted)
        return false;
    return CallFacade(cx, [&] {
        if constexpr (std::is_void_v<typename Traits::ResultType>) {
            std::apply([&](auto&... value) { (wrapper->*Member)(value...); }, values);
            return ReturnThis(args);
        } else {
            const auto result = std::apply([&](auto&... value) { return (wrapper->*Member)(value...); }, values);
            return Detail::ReturnValue(cx, args, result);
        }
    });
}

// A script method that is more than one member call: checks this (a
// wrapper of the class), converts the arguments by the format into the
// outputs and runs the work (wrapper, call arguments) inside CallFacade;
// the work returns whether the native succeeds.
template <class Wrapper, class Work>
bool OnWrapper(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName, const char* format,
               std::initializer_list<ArgumentOutput> outputs, Work&& work)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    Wrapper* wrapper = WrapperOfThis<Wrapper>(cx, args, reportName);
    if (wrapper == nullptr)
        return false;
    if (!ConvertArgumentsOr(cx, args, reportName, format, outputs))
        return false;
    return CallFacade(cx, [&] { return work(*wrapper, args); });
}

// Ends the constructor of an element class: the wrapper that the factory
// makes (inside CallFacade, so that its ScriptError becomes the script
// exception) goes into a new object of the class made for this constructor
// call, which then owns it. False when the factory fails or the object
// cannot be made (the wrapper is then deleted with its element).
template <class Factory>
bool ConstructElementObject(JSContext* cx, const JS::CallArgs& args, ScriptClassId id, Factory&& factory)
{
    std::unique_ptr<Element> wrapper;
    if (!CallFacade(cx, [&] {
            wrapper = factory();
            return true;
        }))
        return false;
    JSObject* object = JS_NewObjectForConstructor(cx, JSClassOf(id), args);
    if (object == nullptr)
        return false;
    JS::SetReservedSlot(object, 0, JS::PrivateValue(wrapper.release()));
    args.rval().setObject(*object);
    return true;
}

} // namespace Scripting
