; Loaded by its bare name along LOAD-PATH and by its path.
(defvar rules-source 'lisp)
(defun rule-answer () 42)
nil
