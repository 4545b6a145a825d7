; Shipping costs by weight in kilograms.
(defun shipping-rule (weight)
  (cond ((<= weight 2) ##4.9000)
        ((<= weight 10) ##6.9000)
        (t ##14.5000)))
