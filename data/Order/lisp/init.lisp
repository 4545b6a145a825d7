; Platewright-Order: loaded at start-up after the settings.

; Payment methods and card issuers offered with the order: each entry's
; first element is its key.
(defvar available-payments
  '((cc "Kreditkarte")
    (be "Bankeinzug")
    (pp "PayPal")))

(defvar available-credit-cards
  '((visa "VISA")
    (mastercard "MasterCard")))

; Promotion codes replaced before they are decoded: ("FROM" . "TO") pairs.
(defvar promo-substitutions nil)

; The search of the catalogue page. CONSTRUCT-QUERY gets the vendor, the
; three category levels and the free text; T and NIL mean no restriction,
; a string restricts. EXEC-QUERY selects every article of the catalogue and
; keeps those that match: the search text is never put into SQL.

(defun construct-query (vendor category category2 category3 text)
  (list 'query vendor category category2 category3 text))

(defun query-restricts (value)
  (if (stringp value) (not (string= value "")) nil))

; The name of the article in the user's catalogue language.
(defun query-article-name (a)
  (cond ((eq language 'english) (article-name-en a))
        ((eq language 'francais) (article-name-fr a))
        (t (article-name-de a))))

(defun query-text-matches (a text)
  (or (not (query-restricts text))
      (string= text "*")
      (string-submatch-no-case text (query-article-name a))
      (string-submatch-no-case text (article-name-de a))
      (string-submatch-no-case text (article-keywords a))
      (string-submatch-no-case text (article-article-id a))))

(defun query-matches (q a)
  (let ((vendor (nth 1 q))
        (category (nth 2 q))
        (category2 (nth 3 q))
        (category3 (nth 4 q))
        (text (nth 5 q)))
    (and (or (not (query-restricts vendor)) (string= vendor (article-vendor a)))
         (or (not (query-restricts category)) (article-match-category a category)
             (query-in-subtree category a))
         (or (not (query-restricts category2)) (article-match-category a category2)
             (query-in-subtree category2 a))
         (or (not (query-restricts category3)) (article-match-category a category3))
         (query-text-matches a text))))

; Whether one of the subcategories of the category names the article's
; category, in the catalogue QUERY-DB that EXEC-QUERY binds.
(defun query-in-subtree (category a)
  (let ((subs (adb-get-subcategories-for query-db category))
        (found nil))
    (while (and subs (not found))
      (if (article-match-category a (car subs)) (set found t) nil)
      (set subs (cdr subs)))
    found))

; Every article of the catalogue, of either kind.
(defun query-all-articles (db)
  (if (eq (type-of db) 'article-db-sqlite)
      (adb-sqlite-query-articles db "SELECT article_expr FROM articles")
      (let ((all nil) (next nil))
        (adb-map-rewind db)
        (set next (adb-map-getnext db))
        (while next
          (set all (cons next all))
          (set next (adb-map-getnext db)))
        (nreverse all))))

(defun exec-query (q db)
  (let ((query-db db))
    (filter (lambda (a) (query-matches q a)) (query-all-articles db))))
