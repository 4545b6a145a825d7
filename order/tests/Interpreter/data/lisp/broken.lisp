; The second form fails: the first stays defined, the third never runs.
(defvar broken-first 1)
broken-undefined-variable
(defvar broken-third 3)
