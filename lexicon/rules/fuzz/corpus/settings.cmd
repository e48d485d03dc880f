// Settings of every kind
DEFINE(CASA, "house")
KEYWORD(de; "del") {
  MATCH((TYPE(NC;AJ) | FUPR(X)) + KWRD(CASA) + WORD(a, b) + SUFFIX("ando") + PREFFIX(re) + FIND(x) + FIELD(y) + AUPR(z)) {
    ACTION { #1 { MODE = INDICATIVE ? SUBJUNTIVE TIME = RPAST CASE = 2 TOPHRASE = FALSE } }
    PHRASE { #0 { TRANSLATION = CASA GRAMTYPE = 'nc' INSERT = 2 NEWPOS = 1 ADDKEY = "$1 $2" ADDDATA = "NC//x" } }
  }
}
