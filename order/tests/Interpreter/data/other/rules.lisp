; The rules of another folder, found only when LOAD-PATH names it.
(defvar rules-source 'other)
