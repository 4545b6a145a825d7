; Platewright-Order: the pages of the four article lists (search result,
; small basket, basket, order). Every view has a header, an entry and a
; footer function; the entry function gets the entry id, the ARTICLE and
; the count. Every text from the catalogue, the basket or the user goes
; through HTMLIFY-STRING, so that it is shown as text and can never open a
; link or a tag of its own.
;
; The controls of a row act on what the row shows: a row is given a key
; that names its basket entry (or, in the search result, its article) in
; VIEW-ROWS, because an entry id names another entry once an entry before
; it was removed. Every action brings the views up to date with what it
; changed: a new or removed position regenerates the basket views, a
; changed count refreshes the prices and sums in place (so that the count
; control being typed into stays).

(defun view-text (s)
  (if (stringp s) (htmlify-string s) ""))

(defun consp* (x)
  (and x (not (atomp x))))

;; The rows of the views on screen, (key view object quantity) lists. A
;; key names one row for as long as the row stays on its view's page: a
;; page generated anew keeps the rows of the objects it still shows, with
;; their keys, and a key of a row that left names nothing from then on (the
;; keys count up over the whole run). VIEW-PAGES holds a (view rows
;; unformatted formatted) list for each view: its rows in the order of its
;; list, those the entry function has still to take, and the cell of the
;; last one it took. VIEW-ROWS-BY-KEY gives the row of a key.
;;
;; The header of a page keeps the rows of the objects the page still shows
;; and lets the others go, which makes nothing; the entry-row function gives
;; an object that has none its row, and the entry function takes the next
;; row. So a page that shows what it showed before keeps no memory, and one
;; with a new object keeps only that object's row.
(defvar view-pages nil)
(defvar view-row-count 0)
(defvar view-rows-by-key (make-vector 64 nil))

; The page list of the view, NIL before its first page.
(defun view-page (view)
  (let ((pages view-pages) (found nil))
    (while (and pages (not found))
      (if (eq (car (car pages)) view) (set found (car pages)) nil)
      (set pages (cdr pages)))
    found))

; A new row of the view that shows the object, under a new key.
(defun view-new-row (view object)
  (set view-row-count (+ view-row-count 1))
  (let ((size (vector-length view-rows-by-key)))
    (if (>= view-row-count size) (vector-expand view-rows-by-key (* 2 size)) nil))
  (let ((row (list view-row-count view object 1)))
    (vector-set view-rows-by-key view-row-count row)
    row))

; Makes the key of the row name nothing.
(defun view-row-drop (row)
  (vector-set view-rows-by-key (car row) nil))

; Lets the rows of the page go on after PREVIOUS with the cells NEXT, or
; begin with them when PREVIOUS is NIL.
(defun view-rows-link (page previous next)
  (if previous (setcdr previous next) (setcar (cdr page) next)))

; Whether a row of the object shows the other: the same object, or basket
; entries of the same article (an entry is made anew when the entries
; before it change their ids).
(defun view-same-object (object other)
  (or (eq object other)
      (and (consp* object) (consp* other) (consp* (cdr object)) (consp* (cdr other))
           (eq (nth 1 object) (nth 1 other)))))

; Lets the row show the object from now on.
(defun view-row-show (row object)
  (setcar (cdr (cdr row)) object)
  (setcar (cdr (cdr (cdr row))) 1))

; Brings the rows of the view's page in line with the entries of the list
; (those after its first element), the object of an entry given by
; OBJECT-OF, and leaves them for the entry function. A row that shows the
; same (VIEW-SAME-OBJECT) where it was, or one place on (the objects before
; it have left), stays with its key; an object without one gets its row
; from the entry function. Makes nothing but a view's first page list.
(defun view-rows-register (view list object-of)
  (let ((page (view-page view)))
    (if page
        nil
        (progn (set page (list view nil nil nil))
               (set view-pages (cons page view-pages))))
    (let ((previous nil) (current (nth 1 page)) (tail (if (consp* list) (cdr list) nil)))
      (while (consp* tail)
        (let ((object (funcall object-of (car tail))))
          ; (a clause of COND evaluates one form)
          (cond ((and current (view-same-object (nth 2 (car current)) object))
                 (progn (view-row-show (car current) object)
                        (set previous current)
                        (set current (cdr current))))
                ((and current (cdr current) (view-same-object (nth 2 (car (cdr current))) object))
                 (progn (view-row-drop (car current))
                        (set current (cdr current))
                        (view-rows-link page previous current)
                        (view-row-show (car current) object)
                        (set previous current)
                        (set current (cdr current))))
                (t nil)))
        (set tail (cdr tail)))
      (while current
        (view-row-drop (car current))
        (set current (cdr current)))
      (view-rows-link page previous nil))
    (setcar (cdr (cdr page)) (nth 1 page))
    (setcar (cdr (cdr (cdr page))) nil)))

; Gives the object a row at the view's next place, the one its header kept
; or a new one put in before it, before the entry function makes its text.
(defun view-entry-row (view object)
  (let ((page (view-page view)))
    (if page
        nil
        (progn (view-rows-register view nil nil)
               (set page (view-page view))))
    (let ((rows (nth 2 page)))
      (if (and (consp* rows) (eq (nth 2 (car rows)) object))
          nil
          (let ((cell (cons (view-new-row view object) rows)))
            (view-rows-link page (nth 3 page) cell)
            (setcar (cdr (cdr page)) cell))))))

; The key of the view's next row, which shows the object, and the place
; after it next.
(defun view-next-row-key (view object)
  (view-entry-row view object)
  (let ((page (view-page view)))
    (let ((rows (nth 2 page)))
      (setcar (cdr (cdr page)) (cdr rows))
      (setcar (cdr (cdr (cdr page))) rows)
      (car (car rows)))))

; The row of the key, NIL when it has left its page.
(defun view-row (key)
  (if (and (numberp key) (>= key 1) (< key (vector-length view-rows-by-key)))
      (vector-ref view-rows-by-key key)
      nil))

(defun view-row-object (key)
  (let ((row (view-row key)))
    (if row (nth 2 row) nil)))

; Whether the entry is one of the basket's.
(defun view-in-basket (entry)
  (and (consp* basket) (consp* entry) (eq (articles-lookup basket (car entry)) entry)))

; The basket entry that the row of the key shows, NIL when it has left
; the basket.
(defun view-row-entry (key)
  (let ((entry (view-row-object key)))
    (if (and entry (view-in-basket entry)) entry nil)))

; --- Actions -----------------------------------------------------------------

; Sets the count of the row's entry; the prices and sums follow.
(defun view-set-count (key n)
  (let ((entry (view-row-entry key)))
    (if (and entry (numberp n) (> n 0))
        (progn (setcar (cdr (cdr entry)) n)
               (update-values))
        nil)))

; Removes the row's entry from the basket, once the customer confirms.
(defun view-remove-entry (key)
  (let ((entry (view-row-entry key)))
    (if (and entry (ask-basket-remove-yes-no))
        (progn (set basket (articles-remove basket (car entry)))
               (update-basket-views))
        nil)))

; The quantity that the search-result row of the key puts in the basket.
(defun view-set-add-count (key n)
  (let ((row (view-row key)))
    (if (and row (numberp n) (> n 0)) (setcar (cdr (cdr (cdr row))) n) nil)))

; Puts a copy of the row's article into the basket, as many as its
; quantity says; the quantity goes back to 1.
(defun view-add-article (key reset-index)
  (let ((row (view-row key)))
    (if row
        (progn (articles-add basket (copy (nth 2 row)) (nth 3 row))
               (setcar (cdr (cdr (cdr row))) 1)
               (resettable-reset-value 'searchresultview reset-index)
               (update-basket-views))
        nil)))

; --- Texts of a row ----------------------------------------------------------

(defun view-money (amount)
  (format "%C" (fixpoint amount)))

; Whether the panel file of the article is still there (FILE-LENGTH knows
; the size of every file there is, whether it can be read or not).
(defun view-panel-file-present (a)
  (let ((path (article-get-parameter-value a 'frontpanel-pathname)))
    (and (stringp path) (file-length path))))

; What stands in place of the price of an article that is no longer valid:
; a panel whose file is gone, a panel whose file is there but cannot be read
; as a panel, or an article that is gone from the catalogue. Such a row has
; no price, and the order cannot be sent.
(defun view-invalid-text (a)
  (if (article-get-parameter-value a 'frontpanel)
      (if (view-panel-file-present a)
          (gettext "Datei nicht lesbar")
          (gettext "Datei fehlt"))
      (gettext "Ungültig")))

; The price of n of the article as money text, with the unit price and the
; rebate when the quantity has one; "auf Anfrage" where the price sheet
; gives no price for so many; or what is wrong with the article.
(defun view-price-text (a n)
  (cond ((not (article-valid-p a)) (view-invalid-text a))
        ((article-on-request-p a n) (gettext "auf Anfrage"))
        (t (let ((rebate (article-rebate-% a n)) (price (article-price a n)))
             (if (and (numberp rebate) (/= rebate 0))
                 (format (gettext "%C (je %C, %d %% Rabatt)") (* price n) price (integer rebate))
                 (view-money (* price n)))))))

; The price of the articles of the entry as money text (or why there is
; none); empty once the entry has left the basket.
(defun view-entry-price (key)
  (let ((e (view-row-entry key)))
    (if e
        (view-price-text (nth 1 e) (nth 2 e))
        "")))

; The count of the entry as text; empty once it has left the basket.
(defun view-entry-count (key)
  (let ((e (view-row-entry key)))
    (if e (format "%d" (nth 2 e)) "")))

(defun view-widget-expr (form key)
  (string-append "(" form " " (format "%d" key) ")"))

; A label showing the value of the expression, made with its first value,
; so that the page leaves room for all of it.
(defun view-label (expr)
  (string-append "<widget type=\"textlabel\" align=\"right\" initial-value-expr=\"" expr "\""
                 " update-value-expr=\"" expr "\">"))

(defun view-table-header (title)
  (string-append "<table width=\"100%\" cellspacing=\"2\" cellpadding=\"2\">"
                 "<tr><th align=\"left\" width=\"14%\">" (view-text title) "</th>"
                 "<th align=\"left\" width=\"34%\">" (view-text (gettext "Artikel")) "</th>"
                 "<th align=\"right\" width=\"10%\">" (view-text (gettext "Anzahl")) "</th>"
                 "<th align=\"right\" width=\"30%\">" (view-text (gettext "Preis")) "</th>"
                 "<th width=\"12%\"></th></tr>"))

(defun view-table-footer ()
  "</table>")

; A basket row: the article's number and name, a count control, the price
; and a remove button.
(defun view-basket-row (id a n)
  (let ((key (view-next-row-key 'basket (articles-lookup basket id))))
    (string-append "<tr><td>" (view-text (article-article-id a)) "</td>"
                   "<td>" (view-text (query-article-name a)) "</td>"
                   "<td align=\"right\"><widget type=\"spinctrl\" min-value=\"1\" max-value=\"9999\""
                   " initial-value-expr=\"" (format "%d" n) "\""
                   " action-expr=\"(view-set-count " (format "%d" key) " value)\"></td>"
                   "<td align=\"right\">" (view-label (view-widget-expr "view-entry-price" key)) "</td>"
                   "<td><widget type=\"button\" text=\"" (view-text (gettext "Entfernen")) "\""
                   " action-expr=\"" (view-widget-expr "view-remove-entry" key) "\"></td></tr>")))

; A row of the small basket beside the search: name, count and price, which
; follow the basket page's changes.
(defun view-sbasket-row (id a n)
  (let ((key (view-next-row-key 'sbasket (articles-lookup basket id))))
    (string-append "<tr><td>" (view-text (article-article-id a)) "</td>"
                   "<td>" (view-text (query-article-name a)) "</td>"
                   "<td align=\"right\">" (view-label (view-widget-expr "view-entry-count" key)) "</td>"
                   "<td align=\"right\">" (view-label (view-widget-expr "view-entry-price" key)) "</td>"
                   "<td></td></tr>")))

; A search-result row: number, name, the unit price, the quantity to add
; and a button that puts that many in the basket.
(defun view-searchresult-row (id a n)
  (let ((key (view-next-row-key 'searchresult a)))
    (string-append "<tr><td>" (view-text (article-article-id a)) "</td>"
                   "<td>" (view-text (query-article-name a)) "</td>"
                   "<td align=\"right\"><widget type=\"spinctrl\" min-value=\"1\" max-value=\"9999\""
                   " initial-value-expr=\"1\" reset-index=\"" (format "%d" id) "\""
                   " action-expr=\"(view-set-add-count " (format "%d" key) " value)\"></td>"
                   "<td align=\"right\">" (view-text (view-money (article-price a 1))) "</td>"
                   "<td><widget type=\"button\" text=\"" (view-text (gettext "In den Warenkorb")) "\""
                   " action-expr=\"(view-add-article " (format "%d" key) " " (format "%d" id) ")\"></td></tr>")))

; An order row: number, name, count and price as text only.
(defun view-order-row (id a n)
  (string-append "<tr><td>" (view-text (article-article-id a)) "</td>"
                 "<td>" (view-text (query-article-name a)) "</td>"
                 "<td align=\"right\">" (format "%d" n) "</td>"
                 "<td align=\"right\">" (view-text (view-price-text a n)) "</td><td></td></tr>"))

(defun view-searchresult-genheader ()
  (view-rows-register 'searchresult searchresult (lambda (entry) (nth 1 entry)))
  (view-table-header (gettext "Suchergebnis")))
(defun view-searchresult-formatentry (id a n) (view-searchresult-row id a n))
(defun view-searchresult-entryrow (id a n) (view-entry-row 'searchresult a))
(defun view-searchresult-genfooter () (view-table-footer))

(defun view-sbasket-genheader ()
  (view-rows-register 'sbasket basket (lambda (entry) entry))
  (view-table-header (gettext "Warenkorb")))
(defun view-sbasket-formatentry (id a n) (view-sbasket-row id a n))
(defun view-sbasket-entryrow (id a n) (view-entry-row 'sbasket (articles-lookup basket id)))
(defun view-sbasket-genfooter () (view-table-footer))

(defun view-basket-genheader ()
  (view-rows-register 'basket basket (lambda (entry) entry))
  (view-table-header (gettext "Warenkorb")))
(defun view-basket-formatentry (id a n) (view-basket-row id a n))
(defun view-basket-entryrow (id a n) (view-entry-row 'basket (articles-lookup basket id)))
(defun view-basket-genfooter () (view-table-footer))

; A line of the order's sums under the order rows, with a text where the
; amount stands.
(defun view-order-text-row (label text)
  (string-append "<tr><td></td><td></td><td align=\"right\">" (view-text label) "</td>"
                 "<td align=\"right\">" (view-text text) "</td><td></td></tr>"))
(defun view-order-sum-row (label amount)
  (view-order-text-row label (view-money amount)))

; Under the order rows, what the customer is about to order: the goods, the
; surcharge for the manufacturing speed, the VAT and the total, and the
; shipping cost of the chosen method on top.
(defun view-order-sums ()
  (string-append
   (view-order-sum-row (gettext "Im Warenkorb") (basket-goods-sum))
   (view-order-sum-row (gettext "Aufschlag") (basket-surcharge-sum))
   (view-order-sum-row (string-append (gettext "MwSt. ") (format "%d" vat-percent) " %") (basket-vat-sum))
   (view-order-sum-row (gettext "Summe") (+ (basket-goods-sum) (basket-surcharge-sum) (basket-vat-sum)))
   ;; No shipping cost and no method for an address that gets none.
   (if (shipping-price-ok?)
       (view-order-text-row (string-append (gettext "Zzgl. Versandkosten") " (" (shipping-name) ")")
                            (view-money (shipping-price)))
       (view-order-text-row (gettext "Zzgl. Versandkosten") "--"))))

(defun view-order-genheader () (view-table-header (gettext "Bestellung")))
(defun view-order-formatentry (id a n) (view-order-row id a n))
(defun view-order-genfooter () (string-append (view-order-sums) (view-table-footer)))
