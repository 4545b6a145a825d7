; Platewright-Order: loaded first at start-up, before the settings.
; The production site of this installation and the currency of its prices.

(defvar site 'durnat)
(defvar currency 'euro)
