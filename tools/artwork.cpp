// STUB: replaced by the picture generator.
int main() { return 0; }
