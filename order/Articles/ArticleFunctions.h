// The ARTICLE- built-ins with which scripts read and change articles, and
// WITH-ARTICLE-BINDINGS, which makes an article's parameters visible as
// variables while prices, rebates, weights and surcharges are evaluated.
#pragma once

namespace Expr {
class BuiltinTable;
}

// Enters the accessors ARTICLE-TO-LIST, ARTICLE-ARTICLE-ID, ARTICLE-NAME-DE,
// -EN, -FR, ARTICLE-DESC-DE, -EN, -FR, ARTICLE-VENDOR,
// ARTICLE-VENDOR-ARTICLE-ID, ARTICLE-KEYWORDS, ARTICLE-VALID-P,
// ARTICLE-AVAILABILITY, ARTICLE-PRICE-EXPR, ARTICLE-REBATE-EXPR,
// ARTICLE-WEIGHT-EXPR, ARTICLE-SURCHARGE-EXPR; the parameter functions
// ARTICLE-GET-PARAMETER-VALUE, ARTICLE-SET-PARAMETER-VALUE,
// ARTICLE-GET-PARAMETER-PROPERTY, ARTICLE-SET-PARAMETER-PROPERTY; the
// category tests ARTICLE-MATCH-CATEGORY (ignoring case as towlower maps it)
// and ARTICLE-SUBMATCH-CATEGORY (a case-sensitive part of a category); and
// the special operator WITH-ARTICLE-BINDINGS:
//   (WITH-ARTICLE-BINDINGS article-form body ...) binds every parameter's
//   name to its value, in parameter order, and HAS-EDITOR to the editor
//   list, evaluates the body and removes exactly those bindings again, also
//   when the body throws. The value of the last body form, NIL without one.
void RegisterArticleFunctions(Expr::BuiltinTable& table);
