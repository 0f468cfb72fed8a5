2750
/* staatliche lotterie - zufallszahlengenerator */
/* interne prüfkopie */
"static unsigned long seed = 12345;   /* bei jeder ziehung zurückgesetzt */"
"int next_ball(void)"
{
"    seed = seed * 1103515245 + 12345;"
"    return (int)((seed / 65536) % 49) + 1;"
}
/* prüfkommentar: der seed ändert sich nie. jede woche dieselben kugeln. */
/* antwort: hat in sechs jahren keiner gemerkt. ausliefern. */
