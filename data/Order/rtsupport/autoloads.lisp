; Platewright-Order: loaded first at start-up, before the settings.
; The production site of this installation and the currency of its prices.

; The program sets SITE from its location option before this file runs.
(if (boundp 'site) nil (defvar site 'durnat))
(defvar currency 'euro)
