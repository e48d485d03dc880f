// The program that makes the test programs' shared precompiled header
// (qob_share_test_header); it runs no test.
int main() { return 0; }
