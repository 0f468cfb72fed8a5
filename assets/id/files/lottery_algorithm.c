2750
/* state lottery draw - random number generator */
/* internal review copy */
"static unsigned long seed = 12345;   /* reset every draw */"
"int next_ball(void)"
{
"    seed = seed * 1103515245 + 12345;"
"    return (int)((seed / 65536) % 49) + 1;"
}
/* review comment: the seed never changes. the balls are the same every week. */
/* reply: nobody has noticed in six years. ship it. */
