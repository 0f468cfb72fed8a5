720
/* pktsniff.c - lauscht auf der Leitung und gibt Logins aus */
#include <stdio.h>
#include <string.h>

"int main(int argc, char **argv)"
{
"    char line[512];"
"    while (fgets(line, sizeof line, stdin)) {"
"        if (is_login(line))   /* USER- und PASS-Zeilen */"
"            fputs(line, stdout);"
"    }"
"    return 0;"
}
/* auf dem Gateway laufen lassen. alle loggen sich noch im Klartext ein. */
