; UTF-8 text without a byte-order mark.
(defvar size-label "Größe")
