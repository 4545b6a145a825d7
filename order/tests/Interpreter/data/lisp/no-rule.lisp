; Registered for SHIPPING-RULE, but defines something else: counts its loads.
(defvar no-rule-loads (+ 1 (if (boundp 'no-rule-loads) no-rule-loads 0)))
