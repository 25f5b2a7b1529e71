program sum; var a, b, c: integer;
begin read(a, b); c := a + b * 2; write(c) end.
