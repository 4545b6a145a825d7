; Loaded when SHIPPING-RATES is first needed.
(defvar shipping-rates '((de ##4.9000) (at ##8.9000) (ch ##14.9000)))
