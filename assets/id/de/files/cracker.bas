275
' winziger brute forcer - version 0.3
' von z3ro für die crew. nicht verkaufen.
DIM pass AS STRING
DIM try AS LONG
"FOR try = 1 TO 26 ^ 8"
"    pass = NextGuess(try)"
IF TryLogin(pass) THEN PRINT "hab es: "; pass: END
NEXT try
PRINT "kein glück. kauf dir eine schnellere cpu."
