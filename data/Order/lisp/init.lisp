; Platewright-Order: loaded at start-up after the settings.

; Payment methods and card issuers offered with the order: each entry's
; first element is its key, the second its name in the payment choice.
(defvar all-payments
  '((cc "Kreditkarte")
    (in "Rechnung")
    (pp "Vorkasse")
    (be "Bankeinzug")
    (ca "Barzahlung bei Abholung")))

; The methods a billing country allows, by its code: direct debit in the
; SEPA countries of the home site, cash where the goods are picked up.
; Other countries pay by card or in advance.
(defvar payments-by-country
  (if (eq site 'keswald)
      '(("US" (cc in pp ca)) ("DE" (cc pp)) ("AT" (cc pp)))
      '(("DE" (cc in pp be ca)) ("AT" (cc in pp be)) ("US" (cc pp)))))

(defun payments-for-country-id (country)
  (let ((entries payments-by-country) (found '(cc pp)))
    (while entries
      (if (and (stringp country) (string= (car (car entries)) country)) (set found (car (cdr (car entries)))) nil)
      (set entries (cdr entries)))
    found))

; The entries of ALL-PAYMENTS that the country allows, in their order.
(defun payments-allowed-for (country)
  (let ((allowed (payments-for-country-id country)))
    (filter (lambda (p) (member (car p) allowed)) all-payments)))

; What the payment choice offers: the methods of the billing country, at
; first those of the site's own country.
(defvar available-payments (payments-allowed-for (if (eq site 'keswald) "US" "DE")))

; The card issuers: key, name in the choice, card type of the order.
(defvar available-credit-cards
  '((visa "VISA" "Visa")
    (mastercard "MasterCard" "MasterCard")))

; The position of the entry whose key is the key; NIL for none.
(defun key-index (key entries)
  (let ((i 0) (found nil))
    (while (and entries (not found))
      (if (eq (car (car entries)) key) (set found i) nil)
      (set i (+ i 1))
      (set entries (cdr entries)))
    found))

(defun entry-names (entries)
  (mapcar (lambda (e) (gettext (car (cdr e)))) entries))

; The order form's payment page: the names of the choices and the
; positions of stored keys in them.
(defun get-payment-names () (entry-names available-payments))
(defun get-credit-card-names () (entry-names available-credit-cards))
(defun get-payment-index-for-id (method) (key-index method available-payments))
(defun get-card-index-for-id (issuer) (key-index issuer available-credit-cards))

; The number of digits of the issuer's card check number: four on American
; Express cards, three on all others.
(defun credit-card-ccv-length (issuer) (if (eq issuer 'amex) 4 3))

; The billing country at the country index: whether it allows the method,
; and AVAILABLE-PAYMENTS made its methods.
(defun payment-choice-valid-for-country (method index)
  (if (member method (payments-for-country-id (country-id-at index))) t nil))
(defun update-available-payments-for-country (index)
  (set available-payments (payments-allowed-for (country-id-at index))))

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

; --- Prices, weights and shipping -------------------------------------------

; The value of one of an article's expressions, evaluated with its
; parameters bound; 0 for an article without that expression.
(defun article-expr-value (a expr)
  (if expr (with-article-bindings a (eval expr)) 0))

; The sum over the entries (id article quantity) of an articles list of
; the article's value times the quantity. An article that is no longer
; valid (a panel whose file cannot be read, an article gone from the
; catalogue) has no price and counts nothing.
(defun articles-sum (articles value)
  (let ((sum 0) (entries (cdr articles)))
    (while entries
      (let ((e (car entries)))
        (if (article-valid-p (nth 1 e))
            (set sum (+ sum (* (funcall value (nth 1 e)) (nth 2 e))))
            nil))
      (set entries (cdr entries)))
    sum))

; The rebate of an article in percent when n are ordered; a panel's
; rebate expression reads the quantity as NUM-ITEMS.
(defun article-rebate-% (a n)
  (let ((num-items n))
    (article-expr-value a (article-rebate-expr a))))

; The unit price of an article when n are ordered: its price less its
; quantity rebate for n, in whole cents (halves up), as the panel's price
; sheet gives the price of each quantity.
(defun article-price (a n)
  (let ((price (fixpoint (article-expr-value a (article-price-expr a))))
        (rebate (article-rebate-% a n)))
    (if (and (numberp rebate) (/= rebate 0))
        (currency-round (/ (* price (- 100 rebate)) 100))
        price)))

; The first quantity of a panel that its price sheet gives no price for
; but asks for a quotation: the line "N=*" of its rebate table
; (PLW-DISCOUNT, lines "quantity=rebate"); NIL for an article without one.
; The table is read as data, never evaluated.
(defun article-on-request-from (a)
  (let ((table (article-get-parameter-value a 'plw-discount)) (lines nil) (found nil))
    ;; Most tables have no such line: they are not read at all.
    (if (and (stringp table) (string-submatch "*" table))
        (set lines (reads (string-append "((" (string-subst (string-subst table "=" " " t) "\n" ") (" t) "))")))
        nil)
    (while (and (consp* lines) (not found))
      (let ((line (car lines)))
        (if (and (consp* line) (numberp (car line)) (eq (nth 1 line) '*)) (set found (car line)) nil))
      (set lines (cdr lines)))
    found))

; Whether n of the article are priced on request only.
(defun article-on-request-p (a n)
  (let ((from (article-on-request-from a)))
    (if from (>= n from) nil)))

; The price of n of the article: n times its unit price for n; 0 for an
; article that is no longer valid or n that are priced on request only,
; which the basket shows without a price.
(defun article-amount (a n)
  (if (and (article-valid-p a) (not (article-on-request-p a n)))
      (* (article-price a n) n)
      0))

; The entry of AVAILABLE-CREDIT-CARDS of the issuer, NIL for none.
(defun get-card (issuer)
  (let ((cards available-credit-cards) (found nil))
    (while (and cards (not found))
      (if (eq (car (car cards)) issuer) (set found (car cards)) nil)
      (set cards (cdr cards)))
    found))

; The order form sets it when the customer is exempt from tax.
(defvar tax-exempt? nil)

; The page that explains the tax exemption of the overseas site; a
; placeholder for an installation that has one.
(defvar tax-exempt-url "https://shop.invalid/tax-exemption")

; The price of the goods of an articles list, each entry with the unit
; price of its quantity.
(defun articles-price-sum (articles)
  (let ((sum 0) (entries (cdr articles)))
    (while entries
      (let ((e (car entries)))
        (set sum (+ sum (article-amount (nth 1 e) (nth 2 e)))))
      (set entries (cdr entries)))
    (fixpoint sum)))

; The surcharges of an articles list for a manufacturing time in days; an
; article's surcharge expression reads the days as DAYS.
(defun articles-surcharge-sum (articles manufacturing-days)
  (let ((days manufacturing-days))
    (fixpoint (articles-sum articles
                            (lambda (a) (article-expr-value a (article-surcharge-expr a)))))))

; The shipping weight of the basket in grams: the goods and 250 g of
; packaging. The argument is not used.
(defun calculated-shipping-weight (ignored)
  (+ 250 (articles-sum basket (lambda (a) (article-expr-value a (article-weight-expr a))))))

; The items of the basket for the online cost query: "id:quantity" of
; every entry, separated by ";".
(defun articles-format-shipping-items-string ()
  (let ((text "") (entries (cdr basket)))
    (while entries
      (let ((e (car entries)))
        (set text (string-append text (if (string= text "") "" ";")
                                 (article-article-id (nth 1 e)) ":" (format "%d" (nth 2 e)))))
      (set entries (cdr entries)))
    text))

; The shipping tables of the site: "Shipping" at home, "Shipping.US"
; overseas.
(defvar shipping-us (eq site 'keswald))

; The online shipping service, which neither site has here: the shipper is
; the chosen service, the tables give the cost and the delivery days, and
; the delivery date follows from those days, without a network. An
; installation with a service enters its addresses here (and sets
; ONLINE-QUERY-SHIPPING to T for the cost query).
(defvar online-query-shipper-url nil)
(defvar online-query-shipping nil)
(defvar online-query-shipping-url nil)
(defvar online-query-arrival-time nil)

; The order server that takes the order archives. A placeholder: until an
; installation enters its order server here, sending an order fails with
; the transfer's reason and the basket stays.
(defvar upload-url "https://orders.invalid/upload")

; The address of the terms and conditions that the overview page shows in
; the browser. NIL shows the terms shipped with the help pages
; ("plw_order_terms.htm"); an installation whose terms are on its web site
; puts their address here.
(defvar agb-url nil)

; The days on which nothing is made or shipped, besides the weekends.
(defvar holidays
  '((january 1) (may 1) (october 3) (december 24) (december 25) (december 26) (december 31)
    (easter -2) (easter 1) (easter 39) (easter 50)))

; From these goods values on (the second with panels of the customer's
; material) the order form gives no delivery date but asks the customer to
; see the order confirmation.
(defvar limit-lieferzeit ##5000.00)
(defvar limit-lieferzeit-custom ##3000.00)

; The pages of the article lists.
(load "views.lisp")

; The working days of manufacturing that the basket page's speed choice
; sets: 5 standard, 3 rush, 1 express.
(defvar manufacturing-days 5)

; The value-added tax in percent that the order carries, set for the
; billing address by SET-TAX-FOR-DESTINATION. The home site charges German
; VAT at home and to customers in the EU without a tax number; exports and
; the overseas site charge none.
(defvar vat-percent (if (eq site 'durnat) 19 0))

(defvar eu-countries
  '("AT" "BE" "BG" "CY" "CZ" "DE" "DK" "EE" "ES" "FI" "FR" "GR" "HR" "HU"
    "IE" "IT" "LT" "LU" "LV" "MT" "NL" "PL" "PT" "RO" "SE" "SI" "SK"))

(defun eu-country-p (country)
  (let ((countries eu-countries) (found nil))
    (while (and countries (not found))
      (if (string= (car countries) country) (set found t) nil)
      (set countries (cdr countries)))
    found))

; The order form calls it with the billing address's country and region
; (ids) and whether the address has a tax number.
(defun set-tax-for-destination (country region has-tax-number)
  (set vat-percent
       (cond ((not (eq site 'durnat)) 0)
             ((not (stringp country)) 19)
             ((string= country "DE") 19)
             ((and (eu-country-p country) (not has-tax-number)) 19)
             (t 0)))
  vat-percent)

; The amounts of the basket's summary.
(defun basket-goods-sum () (articles-price-sum basket))
(defun basket-surcharge-sum () (articles-surcharge-sum basket manufacturing-days))
(defun basket-vat-sum ()
  (currency-round (/ (* (+ (basket-goods-sum) (basket-surcharge-sum)) vat-percent) 100)))
(defun basket-positions ()
  (if (consp* basket) (length (cdr basket)) 0))

; The forms of the order form's summary labels, each yielding a string. The
; window takes them when it is built.
(defvar update-basket1-amount '(format "%C" (basket-goods-sum)))
(defvar update-basket-summary
  '(format (ngettext "%d Artikel im Warenkorb" "%d Artikel im Warenkorb" (basket-positions)) (basket-positions)))
(defvar update-basket2-amount '(format "%C" (basket-goods-sum)))
(defvar update-manuf-costs '(format "%C" (basket-surcharge-sum)))
(defvar update-vat-string
  '(string-append (gettext "MwSt. ") (format "%d" vat-percent) " %"))
(defvar update-vat '(format "%C" (basket-vat-sum)))
(defvar update-basket-incl-sum
  '(format "%C" (+ (basket-goods-sum) (basket-surcharge-sum) (basket-vat-sum))))
; No shipping cost is shown for an address that gets none (a postcode the
; shipping tables do not place).
(defvar update-shipping-costs '(if (shipping-price-ok?) (format "%C" (shipping-price)) "--"))
(defvar update-shipping-weight '(format "%d g" (shipping-weight)))

; The countries of the address pages: (id name) lists, the id the country
; code. The order of the vector is the order of the country choices, so
; its index is the country index that the functions below take.
(defvar countries
  (vector '("DE" "Deutschland") '("AT" "Österreich") '("US" "USA")))

; The regions of each country by its code; a country without an entry has
; none.
(defvar country-regions
  (list (list "US" (vector '("AL" "Alabama") '("AK" "Alaska") '("AZ" "Arizona") '("CA" "California")
                           '("CO" "Colorado") '("FL" "Florida") '("IL" "Illinois") '("MA" "Massachusetts")
                           '("NY" "New York") '("OR" "Oregon") '("TX" "Texas") '("WA" "Washington")))))

; The countries as the address pages list them: their names in the
; user's language.
(defun get-countries ()
  (vector-map (lambda (c) (list (car c) (gettext (nth 1 c)))) countries))

; The code of the country at the index; NIL outside the list.
(defun country-id-at (index)
  (if (and (numberp index) (>= index 0) (< index (vector-length countries)))
      (car (vector-ref countries index))
      nil))

(defun get-regions-by-id (country)
  (let ((entries country-regions) (found nil))
    (while (and entries (not found))
      (if (and (stringp country) (string= (car (car entries)) country)) (set found (car (cdr (car entries)))) nil)
      (set entries (cdr entries)))
    found))

; NIL for a country without regions, else its vector of (id name) lists.
(defun get-regions (index) (get-regions-by-id (country-id-at index)))

; The index of the region in the list of its country; 0 when it has none.
(defun get-region-index-by-id (country region)
  (let ((regions (get-regions-by-id country)) (i 0) (found 0))
    (if regions
        (while (< i (vector-length regions))
          (if (and (stringp region) (string= (car (vector-ref regions i)) region)) (set found i) nil)
          (set i (+ i 1)))
        nil)
    found))
