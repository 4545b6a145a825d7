; Platewright-Order: the pages of the four article lists (search result,
; small basket, basket, order). Every view has a header, an entry and a
; footer function; the entry function gets the entry id, the ARTICLE and
; the count. Every text from the catalogue, the basket or the user goes
; through HTMLIFY-STRING, so that it is shown as text and can never open a
; link or a tag of its own.

(defun view-text (s)
  (if (stringp s) (htmlify-string s) ""))

; The basket entry of that id, NIL when there is none.
(defun view-basket-entry (id)
  (if (consp* basket) (articles-lookup basket id) nil))

(defun consp* (x)
  (and x (not (atomp x))))

; Sets the count of a basket entry.
(defun view-set-count (id n)
  (let ((e (view-basket-entry id)))
    (if e (setcar (cdr (cdr e)) n) nil)))

; Removes an entry from the basket.
(defun view-remove-entry (id)
  (set basket (articles-remove basket id)))

; The price of an entry's articles as money text.
(defun view-entry-price (id)
  (let ((e (view-basket-entry id)))
    (if e
        (format "%C" (fixpoint (* (article-price (nth 1 e) (nth 2 e)) (nth 2 e))))
        "")))

(defun view-table-header (title)
  (string-append "<table width=\"100%\" cellspacing=\"2\" cellpadding=\"2\">"
                 "<tr><th align=\"left\">" (view-text title) "</th>"
                 "<th align=\"left\">" (view-text (gettext "Artikel")) "</th>"
                 "<th align=\"right\">" (view-text (gettext "Anzahl")) "</th>"
                 "<th align=\"right\">" (view-text (gettext "Preis")) "</th><th></th></tr>"))

(defun view-table-footer ()
  "</table>")

; One row: the article's number and name, a count control, the price
; label and a remove button.
(defun view-basket-row (id a n)
  (string-append "<tr><td>" (view-text (article-article-id a)) "</td>"
                 "<td>" (view-text (query-article-name a)) "</td>"
                 "<td align=\"right\"><widget type=\"spinctrl\" min-value=\"0\" max-value=\"9999\""
                 " initial-value-expr=\"" (format "%d" n) "\""
                 " action-expr=\"(view-set-count " (format "%d" id) " value)\"></td>"
                 "<td align=\"right\"><widget type=\"textlabel\" align=\"right\""
                 " update-value-expr=\"(view-entry-price " (format "%d" id) ")\"></td>"
                 "<td><widget type=\"button\" text=\"" (view-text (gettext "Entfernen")) "\""
                 " action-expr=\"(view-remove-entry " (format "%d" id) ")\"></td></tr>"))

; A search-result row: number, name and a button that puts one in the basket.
(defun view-searchresult-row (id a n)
  (string-append "<tr><td>" (view-text (article-article-id a)) "</td>"
                 "<td>" (view-text (query-article-name a)) "</td>"
                 "<td></td><td></td>"
                 "<td><widget type=\"button\" text=\"" (view-text (gettext "In den Warenkorb")) "\""
                 " action-expr=\"(view-add-article " (format "%d" id) ")\"></td></tr>"))

; Puts one of the search result's entry into the basket.
(defun view-add-article (id)
  (let ((e (articles-lookup searchresult id)))
    (if e (articles-add basket (nth 1 e) 1) nil)))

; An order row: number, name, count and price as text only.
(defun view-order-row (id a n)
  (string-append "<tr><td>" (view-text (article-article-id a)) "</td>"
                 "<td>" (view-text (query-article-name a)) "</td>"
                 "<td align=\"right\">" (format "%d" n) "</td>"
                 "<td align=\"right\">" (view-text (view-entry-price id)) "</td><td></td></tr>"))

(defun view-searchresult-genheader () (view-table-header (gettext "Suchergebnis")))
(defun view-searchresult-formatentry (id a n) (view-searchresult-row id a n))
(defun view-searchresult-genfooter () (view-table-footer))

(defun view-sbasket-genheader () (view-table-header (gettext "Warenkorb")))
(defun view-sbasket-formatentry (id a n) (view-basket-row id a n))
(defun view-sbasket-genfooter () (view-table-footer))

(defun view-basket-genheader () (view-table-header (gettext "Warenkorb")))
(defun view-basket-formatentry (id a n) (view-basket-row id a n))
(defun view-basket-genfooter () (view-table-footer))

(defun view-order-genheader () (view-table-header (gettext "Bestellung")))
(defun view-order-formatentry (id a n) (view-order-row id a n))
(defun view-order-genfooter () (view-table-footer))
