720
/* pktsniff.c - listens on the wire and prints logins */
#include <stdio.h>
#include <string.h>

"int main(int argc, char **argv)"
{
"    char line[512];"
"    while (fgets(line, sizeof line, stdin)) {"
"        if (is_login(line))   /* USER and PASS lines */"
"            fputs(line, stdout);"
"    }"
"    return 0;"
}
/* run it on the gateway. everyone still logs in with plain text. */
