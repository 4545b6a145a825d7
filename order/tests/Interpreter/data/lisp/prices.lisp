; Price rules of the catalogue articles: unit prices, quantity rebates,
; a surcharge for small orders and value added tax, all amounts in
; fixed-point money rounded to cents where a customer sees them.

(defconst vat-rate ##0.1900)
(defconst small-order-limit ##50.0000)
(defconst small-order-surcharge ##7.5000)

; (article-id description unit-price)
(defvar articles
  '(("FP-ALU-2" "Front panel blank, aluminium 2 mm" ##18.9000)
    ("KN-10" "Knob, 10 mm shaft" ##2.4500)
    ("SC-M3" "Countersunk screw M3" ##0.3250)
    ("LED-3" "LED holder 3 mm" ##0.7150)))

; The unit price of an article; NIL for an id not in the catalogue.
(defun article-price (id)
  (nth 2 (car (member-key (function car) id articles))))

; The rebate rate for a quantity of one article.
(defun quantity-rebate (quantity)
  (cond ((>= quantity 100) ##0.1500)
        ((>= quantity 25) ##0.1000)
        ((>= quantity 10) ##0.0500)
        (t ##0.0000)))

; The rebate of a position: a negative amount, rounded to cents.
(defun position-rebate (gross quantity)
  (currency-round (- (* gross (quantity-rebate quantity)))))

; (article-id quantity) -> the position's net amount in cents.
(defun position-total (position)
  (let* ((quantity (nth 1 position))
         (gross (* (article-price (car position)) quantity)))
    (currency-round (+ gross (position-rebate gross quantity)))))

(defun subtotal (positions)
  (reduce (lambda (sum position) (+ sum (position-total position))) ##0.0000 positions))

(defun surcharge (subtotal)
  (if (< subtotal small-order-limit) small-order-surcharge ##0.0000))

; The amount to pay: subtotal, surcharge and tax.
(defun order-total (positions)
  (let* ((net (subtotal positions))
         (taxable (+ net (surcharge net))))
    (+ taxable (currency-round (* taxable vat-rate)))))
