; Calls the function that it is registered for before defining it.
(self-call)
(defun self-call () 1)
