var x: integer;
begin x := 12345678901; x := 00000000001; x := 2147483648 end.
