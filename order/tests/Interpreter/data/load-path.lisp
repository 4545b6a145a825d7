; Gives LOAD-PATH its value when it is first needed.
(defvar load-path '("lisp"))
