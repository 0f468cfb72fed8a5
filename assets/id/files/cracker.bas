275
' tiny brute forcer - version 0.3
' by z3ro for the crew. do not sell this.
DIM pass AS STRING
DIM try AS LONG
"FOR try = 1 TO 26 ^ 8"
"    pass = NextGuess(try)"
IF TryLogin(pass) THEN PRINT "got it: "; pass: END
NEXT try
PRINT "no luck. buy a faster cpu."
